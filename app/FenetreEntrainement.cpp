// SPDX-License-Identifier: MPL-2.0
// The training window over the core's boxes, correction and progress file.
#include "app/FenetreEntrainement.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "app/Form1.h"
#include "core/cacheanalyses.h"
#include "core/notesutilisateur.h"
#include "dico/lexique.h"

namespace verbarium {

namespace {

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

QString Liste(const std::vector<std::string>& Mots) {
    if (Mots.empty()) return QStringLiteral("aucun");
    QStringList L;
    for (const std::string& M : Mots) L << VersTexte(M);
    return L.join(QStringLiteral(", "));
}

// The rack's letters spaced out, as tiles on a rack.
QString TexteTirage(const std::string& Tirage) {
    QStringList L;
    for (const char C : Tirage) L << QString(QLatin1Char(C));
    return L.join(QLatin1Char(' '));
}

std::int64_t Aujourdhui() { return QDate::currentDate().toJulianDay() - QDate(1970, 1, 1).toJulianDay(); }

}  // namespace

TFenetreEntrainement::TFenetreEntrainement(const TLexique& Lexique, const TNotesUtilisateur& Notes,
                                           const std::string& DossierDonnees, QWidget* Parent)
    : QWidget(Parent, Qt::Window),
      m_lexique(Lexique),
      m_notes(Notes),
      m_dossier(DossierDonnees),
      m_hasard(std::random_device{}()) {
    setObjectName(QStringLiteral("FenetreEntrainement"));
    setWindowTitle(QStringLiteral("Entraînement"));

    SpinLongueur = new QSpinBox(this);
    SpinLongueur->setObjectName(QStringLiteral("SpinLongueur"));
    SpinLongueur->setRange(LongueurTirageMin, LongueurTirageMax);
    SpinLongueur->setValue(7);
    ComboSource = new QComboBox(this);
    ComboSource->setObjectName(QStringLiteral("ComboSource"));
    ComboSource->addItems({QStringLiteral("tirés du sac, les plus probables"), QStringLiteral("pris dans mes mots")});
    LabelTirage = new QLabel(this);
    LabelTirage->setObjectName(QStringLiteral("LabelTirage"));
    QFont Grande = LabelTirage->font();
    Grande.setPointSize(Grande.pointSize() * 2);
    Grande.setBold(true);
    LabelTirage->setFont(Grande);
    LabelTirage->setAlignment(Qt::AlignCenter);
    EditReponse = new QLineEdit(this);
    EditReponse->setObjectName(QStringLiteral("EditReponse"));
    EditReponse->setPlaceholderText(QStringLiteral("les mots du tirage, séparés par des espaces"));
    BoutonCorriger = new QPushButton(QStringLiteral("&Corriger (Entrée)"), this);
    BoutonCorriger->setObjectName(QStringLiteral("BoutonCorriger"));
    BoutonSuivant = new QPushButton(QStringLiteral("Tirage &suivant (Entrée)"), this);
    BoutonSuivant->setObjectName(QStringLiteral("BoutonSuivant"));
    MemoCorrection = new QPlainTextEdit(this);
    MemoCorrection->setObjectName(QStringLiteral("MemoCorrection"));
    MemoCorrection->setReadOnly(true);
    MemoCorrection->setAccessibleName(QStringLiteral("Correction"));
    LabelBilan = new QLabel(this);
    LabelBilan->setObjectName(QStringLiteral("LabelBilan"));
    LabelBilan->setWordWrap(true);

    auto* Choix = new QFormLayout;
    Choix->addRow(QStringLiteral("&Lettres par tirage :"), SpinLongueur);
    Choix->addRow(QStringLiteral("&Origine des tirages :"), ComboSource);
    auto* Reponse = new QFormLayout;
    Reponse->addRow(QStringLiteral("&Vos mots :"), EditReponse);
    auto* Boutons = new QHBoxLayout;
    Boutons->addStretch();
    Boutons->addWidget(BoutonCorriger);
    Boutons->addWidget(BoutonSuivant);
    auto* Tout = new QVBoxLayout(this);
    Tout->addLayout(Choix);
    Tout->addWidget(LabelTirage);
    Tout->addLayout(Reponse);
    Tout->addLayout(Boutons);
    Tout->addWidget(MemoCorrection, 1);
    Tout->addWidget(LabelBilan);
    resize(560, 480);

    connect(EditReponse, &QLineEdit::returnPressed, this, &TFenetreEntrainement::Valide);
    connect(BoutonCorriger, &QPushButton::clicked, this, &TFenetreEntrainement::Corrige);
    connect(BoutonSuivant, &QPushButton::clicked, this, &TFenetreEntrainement::TirageSuivant);
    connect(SpinLongueur, &QSpinBox::valueChanged, this, &TFenetreEntrainement::TirageSuivant);
    connect(ComboSource, &QComboBox::currentIndexChanged, this, &TFenetreEntrainement::TirageSuivant);
    auto* Fermer = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Fermer, &QShortcut::activated, this, &QWidget::close);

    std::optional<std::string> Message;
    if (!m_dossier.empty()) m_progression = LitProgression(CheminProgression(), Message);
    TirageSuivant();
    // What the file's reading said comes first, above any word about the first rack.
    if (Message) {
        const QString Suite = MemoCorrection->toPlainText();
        MemoCorrection->setPlainText(VersTexte(*Message) + (Suite.isEmpty() ? QString() : QLatin1Char('\n') + Suite));
    }
    EditReponse->setFocus();
}

std::string TFenetreEntrainement::CheminProgression() const {
    return m_dossier.empty() ? std::string() : m_dossier + std::string(NomFichierEntrainement);
}

void TFenetreEntrainement::FixeJour(std::int64_t Jour) {
    m_jour = Jour;
    MontreBilan();
}

void TFenetreEntrainement::Valide() {
    if (m_corrige || m_tirage.empty())
        TirageSuivant();
    else
        Corrige();
}

void TFenetreEntrainement::TirageSuivant() {
    const int Longueur = SpinLongueur->value();
    std::vector<std::string> MesMots;
    if (ComboSource->currentIndex() == 1)
        for (const TNoteUtilisateur& N : m_notes.Entrees())
            if (N.Note > 0) MesMots.push_back(N.Mot);
    TChoixEntrainement Choix;
    Choix.Longueur = Longueur;
    Choix.MesMots = &MesMots;
    const std::optional<std::string> T =
        ProchainTirage(m_lexique, m_progression, Choix, m_jour.value_or(Aujourdhui()), m_recents, m_hasard);
    m_tirage = T.value_or(std::string());
    m_corrige = false;
    EditReponse->clear();
    EditReponse->setReadOnly(false);
    BoutonCorriger->setEnabled(T.has_value());
    if (T) {
        LabelTirage->setText(TexteTirage(*T));
        m_recents.push_back(*T);
    } else {
        LabelTirage->setText(QStringLiteral("—"));
        MemoCorrection->setPlainText(
            ComboSource->currentIndex() == 1
                ? QStringLiteral("Aucun nouveau tirage de %1 lettres dans vos mots : notez-en d'autres ou changez de "
                                 "longueur.")
                      .arg(Longueur)
                : QStringLiteral("Aucun tirage de %1 lettres ne forme un mot des listes.").arg(Longueur));
    }
    MontreBilan();
}

void TFenetreEntrainement::Corrige() {
    if (m_tirage.empty() || m_corrige) return;
    std::vector<std::string> Tapes;
    for (const QString& Mot :
         EditReponse->text().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts))
        Tapes.push_back(Mot.toStdString());
    const TCorrection C = verbarium::Corrige(m_lexique, m_tirage, Tapes);
    const std::int64_t Jour = m_jour.value_or(Aujourdhui());
    m_progression.Note(m_tirage, static_cast<std::int32_t>(C.Trouves.size()),
                       static_cast<std::int32_t>(C.Manques.size()), Jour);
    m_corrige = true;
    EditReponse->setReadOnly(true);
    BoutonCorriger->setEnabled(false);

    QStringList Lignes;
    Lignes << (C.Reussi() ? QStringLiteral("Bravo : les %1 mots de %2 sont trouvés.")
                                .arg(C.Attendus.size())
                                .arg(VersTexte(m_tirage))
                          : QStringLiteral("%1 mots sur %2 trouvés pour %3.")
                                .arg(C.Trouves.size())
                                .arg(C.Attendus.size())
                                .arg(VersTexte(m_tirage)));
    Lignes << QStringLiteral("Trouvés : %1").arg(Liste(C.Trouves));
    Lignes << QStringLiteral("Manqués : %1").arg(Liste(C.Manques));
    if (!C.Faux.empty()) Lignes << QStringLiteral("Pas des mots de ce tirage : %1").arg(Liste(C.Faux));
    for (const std::vector<std::string>* Mots : {&C.Manques, &C.Trouves})
        for (const std::string& M : *Mots)
            for (const std::string& L : AnalyseDe(M)) Lignes << VersTexte(L);
    if (const TFiche* F = m_progression.Fiche(m_tirage))
        Lignes << QStringLiteral("Ce tirage passe en boîte %1.").arg(F->Boite);
    if (!m_dossier.empty()) {
        std::string Message;
        if (!EcritProgression(CheminProgression(), m_progression, Message)) Lignes << VersTexte(Message);
    }
    MemoCorrection->setPlainText(Lignes.join(QLatin1Char('\n')));
    MontreBilan();
}

std::vector<std::string> TFenetreEntrainement::AnalyseDe(const std::string& Mot) {
    if (!m_analysesEssayees) {
        // Read once, on the first correction; without the file the words come without analysis.
        m_analysesEssayees = true;
        std::string Message;
        m_analyses = ChargeAnalysesEnCache(QCoreApplication::applicationDirPath().toStdString(), Message);
    }
    if (!m_analyses) return {};
    return LignesAnalyse(*m_analyses, Mot);
}

void TFenetreEntrainement::MontreBilan() {
    const std::int64_t Jour = m_jour.value_or(Aujourdhui());
    QString Texte;
    if (const TBilanJour* B = m_progression.Bilan(Jour))
        Texte = QStringLiteral("Aujourd'hui : %1 tirages, %2 réussis ; %3 mots trouvés, %4 manqués.")
                    .arg(B->Tirages)
                    .arg(B->Reussis)
                    .arg(B->Trouves)
                    .arg(B->Manques);
    else
        Texte = QStringLiteral("Aujourd'hui : aucun tirage encore.");
    std::array<int, BoiteMax + 1> ParBoite{};
    int Dus = 0;
    for (const TFiche& F : m_progression.Fiches) {
        ++ParBoite[static_cast<std::size_t>(std::clamp(F.Boite, BoiteMin, BoiteMax))];
        if (F.Echeance <= Jour) ++Dus;
    }
    QStringList Boites;
    for (int B = BoiteMin; B <= BoiteMax; ++B)
        Boites << QStringLiteral("%1 : %2").arg(B).arg(ParBoite[static_cast<std::size_t>(B)]);
    Texte += QStringLiteral("\nBoîtes (%1) ; %2 à revoir aujourd'hui.").arg(Boites.join(QStringLiteral(", "))).arg(Dus);
    LabelBilan->setText(Texte);
}

QAction* CreeActionEntrainement(TForm1& Form) {
    auto* A = new QAction(QStringLiteral("Entraînement…"), &Form);
    A->setObjectName(QStringLiteral("ActionEntrainement"));
    A->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    A->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(A, &QAction::triggered, &Form, [&Form] {
        auto* F = Form.findChild<TFenetreEntrainement*>(QString(), Qt::FindDirectChildrenOnly);
        if (F == nullptr)
            F = new TFenetreEntrainement(Form.Lexique(), Form.NotesUtilisateur(), Form.DossierAppData(), &Form);
        F->show();
        F->raise();
        F->activateWindow();
    });
    return A;
}

}  // namespace verbarium
