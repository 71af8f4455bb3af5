// SPDX-License-Identifier: MPL-2.0
// The "Définitions" window: a table rebuilt from the document when its slots change, updated in
// place otherwise (so that an open editor survives), and its edits pushed to the document.
#include "app/FenetreDefinitions.h"

#include <QBrush>
#include <QDate>
#include <QLocale>
#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "app/DocumentGrille.h"
#include "core/definitions.h"

namespace verbarium {

namespace {

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

QString NumeroDe(const TFente& F) { return VersTexte(NumeroFrancais(F)); }

// Where a kept-aside definition was: its number, its first square and its length.
QString LibelleEcartee(const TFente& F) {
    return F.Horizontal ? QStringLiteral("%1 (colonne %2, %3 cases)").arg(NumeroDe(F)).arg(F.Col).arg(F.Long)
                        : QStringLiteral("%1 (ligne %2, %3 cases)").arg(NumeroDe(F)).arg(F.Lig).arg(F.Long);
}

// Bytes a text may have left before the window says how many remain.
constexpr std::size_t SeuilPlaceRestante = 100;

// The longest head of Texte that is at most Max bytes of UTF-8, cut between two characters.
QString TeteBornee(const QString& Texte, std::size_t Max) {
    QString Tete;
    std::size_t Octets = 0;
    for (qsizetype I = 0; I < Texte.size(); ++I) {
        const bool Paire = Texte[I].isHighSurrogate() && I + 1 < Texte.size();
        const QString Caractere = Texte.mid(I, Paire ? 2 : 1);
        const auto Taille = static_cast<std::size_t>(Caractere.toUtf8().size());
        if (Octets + Taille > Max) break;
        Octets += Taille;
        Tete += Caractere;
        if (Paire) ++I;
    }
    return Tete;
}

// The definitions' editor: a line whose every change goes through the window's bound.
class TDelegueDefinition : public QStyledItemDelegate {
public:
    TDelegueDefinition(QObject* Parent, std::function<void(QLineEdit*)> Borne)
        : QStyledItemDelegate(Parent), m_borne(std::move(Borne)) {}
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* Editeur = new QLineEdit(Parent);
        Editeur->setObjectName(QStringLiteral("EditDefinition"));
        Editeur->setFrame(false);
        QObject::connect(Editeur, &QLineEdit::textEdited, Editeur, [this, Editeur] { m_borne(Editeur); });
        return Editeur;
    }

private:
    std::function<void(QLineEdit*)> m_borne;
};

}  // namespace

FenetreDefinitions::FenetreDefinitions(DocumentGrille& Document, QWidget* Parent)
    : QWidget(Parent, Qt::Window), m_document(Document) {
    setObjectName(QStringLiteral("FenetreDefinitions"));
    setWindowTitle(QStringLiteral("Définitions"));
    resize(620, 820);

    const auto NouveauChamp = [this](const QString& Nom, const QString& Accessible) {
        auto* L = new QLineEdit(this);
        L->setObjectName(Nom);
        L->setAccessibleName(Accessible);
        return L;
    };
    Titre = NouveauChamp(QStringLiteral("EditTitre"), QStringLiteral("Titre de la grille"));
    Auteur = NouveauChamp(QStringLiteral("EditAuteur"), QStringLiteral("Auteur de la grille"));
    Numero = NouveauChamp(QStringLiteral("EditNumero"), QStringLiteral("Numéro de la grille"));
    Date = NouveauChamp(QStringLiteral("EditDate"), QStringLiteral("Date de la grille"));
    Date->setPlaceholderText(QStringLiteral("par exemple : ") +
                             QLocale(QLocale::French).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
    auto* Champs = new QFormLayout;
    Champs->addRow(QStringLiteral("&Titre :"), Titre);
    Champs->addRow(QStringLiteral("A&uteur :"), Auteur);
    auto* NumeroDate = new QHBoxLayout;
    NumeroDate->addWidget(Numero, 1);
    auto* EtiquetteDate = new QLabel(QStringLiteral("&Date :"), this);
    EtiquetteDate->setBuddy(Date);
    NumeroDate->addWidget(EtiquetteDate);
    NumeroDate->addWidget(Date, 2);
    // A row whose field is a layout gets a plain label: its buddy is set here.
    auto* EtiquetteNumero = new QLabel(QStringLiteral("&Numéro :"), this);
    EtiquetteNumero->setBuddy(Numero);
    Champs->addRow(EtiquetteNumero, NumeroDate);

    Table = new QTableWidget(0, 2, this);
    Table->setObjectName(QStringLiteral("TableDefinitions"));
    Table->setAccessibleName(QStringLiteral("Définitions de la grille"));
    Table->setHorizontalHeaderLabels({QStringLiteral("Mot"), QStringLiteral("Définition")});
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Table->setWordWrap(false);
    Table->setItemDelegateForColumn(1, new TDelegueDefinition(this, [this](QLineEdit* E) {
                                        Borne(E, TailleMaxDefinition, QStringLiteral("Une définition"));
                                    }));

    Limite = new QLabel(this);
    Limite->setObjectName(QStringLiteral("LabelLimite"));
    Limite->setWordWrap(true);
    Limite->hide();

    BoutonConfirmer = new QPushButton(QStringLiteral("&Confirmer la définition"), this);
    BoutonConfirmer->setObjectName(QStringLiteral("BoutonConfirmer"));
    BoutonConfirmer->setToolTip(QStringLiteral("La définition reste, écrite pour le mot de la grille"));
    BoutonConfirmer->setEnabled(false);
    BoutonSupprimer = new QPushButton(QStringLiteral("&Supprimer la définition écartée"), this);
    BoutonSupprimer->setObjectName(QStringLiteral("BoutonSupprimerEcartee"));
    BoutonSupprimer->setEnabled(false);
    auto* Boutons = new QHBoxLayout;
    Boutons->addStretch(1);
    Boutons->addWidget(BoutonConfirmer);
    Boutons->addWidget(BoutonSupprimer);

    Recherche = new QLineEdit(this);
    Recherche->setObjectName(QStringLiteral("EditRecherche"));
    Recherche->setAccessibleName(QStringLiteral("Chercher dans mes définitions"));
    Recherche->setPlaceholderText(QStringLiteral("Chercher dans mes définitions, par mot ou par texte"));
    Recherche->setClearButtonEnabled(true);
    Propositions = new QListWidget(this);
    Propositions->setObjectName(QStringLiteral("ListePropositions"));
    Propositions->setAccessibleName(QStringLiteral("Définitions proposées"));
    BoutonPrendre = new QPushButton(QStringLiteral("&Prendre cette définition (Ctrl+Entrée)"), this);
    BoutonPrendre->setObjectName(QStringLiteral("BoutonPrendre"));
    BoutonPrendre->setEnabled(false);
    Etat = new QLabel(this);
    Etat->setObjectName(QStringLiteral("LabelEtat"));
    Etat->setWordWrap(true);
    Etat->hide();
    auto* EtiquetteRecherche = new QLabel(QStringLiteral("&Mes définitions :"), this);
    EtiquetteRecherche->setBuddy(Recherche);

    auto* Colonne = new QVBoxLayout(this);
    Colonne->addLayout(Champs);
    Colonne->addWidget(Table, 3);
    Colonne->addWidget(Limite);
    Colonne->addLayout(Boutons);
    Colonne->addWidget(EtiquetteRecherche);
    Colonne->addWidget(Recherche);
    Colonne->addWidget(Propositions, 1);
    Colonne->addWidget(BoutonPrendre, 0, Qt::AlignRight);
    Colonne->addWidget(Etat);

    Actualise();
    // Connected once the window is whole; the table's own writes are silenced in Actualise.
    connect(Table, &QTableWidget::itemChanged, this, &FenetreDefinitions::DefinitionModifiee);
    connect(Table, &QTableWidget::currentCellChanged, this, [this](int Ligne) {
        BoutonSupprimer->setEnabled(Ligne >= 0 && Ligne < static_cast<int>(m_lignes.size()) &&
                                    m_lignes[static_cast<std::size_t>(Ligne)].Ecartee);
        Limite->hide();
        ActualisePropositions();
    });
    connect(BoutonSupprimer, &QPushButton::clicked, this, &FenetreDefinitions::SupprimeEcartee);
    connect(BoutonConfirmer, &QPushButton::clicked, this, &FenetreDefinitions::ConfirmeCourante);
    RelieChamp(
        Titre, [this](std::string_view T) { m_document.FixeTitre(T); }, QStringLiteral("Le titre"));
    RelieChamp(
        Auteur, [this](std::string_view T) { m_document.FixeAuteur(T); }, QStringLiteral("L'auteur"));
    RelieChamp(
        Numero, [this](std::string_view T) { m_document.FixeNumero(T); }, QStringLiteral("Le numéro"));
    RelieChamp(
        Date, [this](std::string_view T) { m_document.FixeDate(T); }, QStringLiteral("La date"));
    connect(Recherche, &QLineEdit::textChanged, this, &FenetreDefinitions::ActualisePropositions);
    connect(Propositions, &QListWidget::itemActivated, this, [this] { PrendProposition(); });
    connect(Propositions, &QListWidget::currentRowChanged, this,
            [this](int Ligne) { BoutonPrendre->setEnabled(Ligne >= 0 && FenteCourante().has_value()); });
    connect(BoutonPrendre, &QPushButton::clicked, this, [this] { PrendProposition(); });
    for (const QKeySequence& Touche :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* Raccourci = new QShortcut(Touche, this);
        Raccourci->setContext(Qt::WidgetWithChildrenShortcut);
        connect(Raccourci, &QShortcut::activated, this, [this] { PrendProposition(); });
    }
    // After the edit that caused it has returned: the table is never rebuilt under its own handler.
    for (auto Signal : {&DocumentGrille::grilleChangee, &DocumentGrille::textesChanges})
        connect(&m_document, Signal, this, &FenetreDefinitions::Actualise, Qt::QueuedConnection);
}

FenetreDefinitions::~FenetreDefinitions() {
    for (QObject* Champ : std::initializer_list<QObject*>{Titre, Auteur, Numero, Date, Table, BoutonSupprimer,
                                                          BoutonConfirmer, Recherche, Propositions, BoutonPrendre})
        Champ->disconnect(this);
}

int FenetreDefinitions::LigneDe(const TFente& Fente) const {
    for (std::size_t I = 0; I < m_lignes.size(); ++I)
        if (m_lignes[I].Fente && *m_lignes[I].Fente == Fente) return static_cast<int>(I);
    return -1;
}

std::optional<TFente> FenetreDefinitions::FenteDe(int Ligne) const {
    if (Ligne < 0 || Ligne >= static_cast<int>(m_lignes.size())) return std::nullopt;
    return m_lignes[static_cast<std::size_t>(Ligne)].Fente;
}

void FenetreDefinitions::SuitFente(const TFente& Fente) {
    m_suivie = Fente;
    const int Ligne = LigneDe(Fente);
    if (Ligne < 0 || Table->currentRow() == Ligne) return;
    const QSignalBlocker Silence(Table);
    Table->setCurrentCell(Ligne, 1);
    Table->scrollToItem(Table->item(Ligne, 1));
    BoutonSupprimer->setEnabled(false);
    // The table's signals were silenced: the offers follow the new slot here.
    Limite->hide();
    ActualisePropositions();
}

void FenetreDefinitions::Rubrique(const QString& Texte) {
    const int Ligne = Table->rowCount();
    Table->insertRow(Ligne);
    auto* Item = new QTableWidgetItem(Texte);
    QFont Gras = Item->font();
    Gras.setBold(true);
    Item->setFont(Gras);
    Item->setFlags(Qt::ItemIsEnabled);
    Table->setItem(Ligne, 0, Item);
    Table->setSpan(Ligne, 0, 1, 2);
    m_lignes.push_back({});
}

void FenetreDefinitions::AjouteFente(const TFente& Fente, const QString& Libelle, const std::string& Definition,
                                     bool Ecartee) {
    const int Ligne = Table->rowCount();
    Table->insertRow(Ligne);
    auto* Mot = new QTableWidgetItem(Libelle);
    Mot->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* Texte = new QTableWidgetItem(VersTexte(Definition));
    Texte->setFlags(Ecartee ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    if (Ecartee) Texte->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    Table->setItem(Ligne, 0, Mot);
    Table->setItem(Ligne, 1, Texte);
    m_lignes.push_back({Fente, Ecartee});
}

void FenetreDefinitions::Actualise() {
    const TGrille& G = m_document.Grille();
    const TDefinitions& D = m_document.Definitions();
    if (!Titre->isModified() && Titre->text() != VersTexte(D.Titre())) Titre->setText(VersTexte(D.Titre()));
    if (!Auteur->isModified() && Auteur->text() != VersTexte(D.Auteur())) Auteur->setText(VersTexte(D.Auteur()));
    if (!Numero->isModified() && Numero->text() != VersTexte(D.Numero())) Numero->setText(VersTexte(D.Numero()));
    if (!Date->isModified() && Date->text() != VersTexte(D.Date())) Date->setText(VersTexte(D.Date()));

    const std::vector<TFente> Fentes = G.Fentes();
    const auto Ecartees = D.Ecartees(G);
    // The rows as they should be: headings (no slot), the grid's slots, the kept-aside ones.
    std::vector<TLigne> Lignes;
    bool Vertical = false;
    Lignes.push_back({});
    for (const TFente& F : Fentes) {
        if (!F.Horizontal && !Vertical) {
            Lignes.push_back({});
            Vertical = true;
        }
        Lignes.push_back({F, false});
    }
    if (!Vertical) Lignes.push_back({});
    if (!Ecartees.empty()) Lignes.push_back({});
    for (const auto& E : Ecartees) Lignes.push_back({E.first, true});
    const auto Libelle = [&G, &D](const TFente& F) {
        QString Mot = QString::fromLatin1(G.MotFente(F));
        Mot.replace(QLatin1Char(CaseBlanche), QLatin1Char('?'));
        QString L = NumeroDe(F) + QStringLiteral("   ") + Mot;
        if (D.ARevoir(F, G)) {
            QString Ecrite = QString::fromLatin1(D.Mot(F));
            Ecrite.replace(QLatin1Char(CaseBlanche), QLatin1Char('?'));
            L += QStringLiteral("   à revoir (écrite pour %1)").arg(Ecrite);
        }
        return L;
    };
    const auto Marque = [this, &G, &D](int Ligne, const TFente& F) {
        const QBrush Fond = D.ARevoir(F, G) ? QBrush(QColor(255, 228, 196)) : QBrush();
        for (int C = 0; C < 2; ++C)
            if (Table->item(Ligne, C)->background() != Fond) Table->item(Ligne, C)->setBackground(Fond);
    };

    const QSignalBlocker Silence(Table);
    const bool MemesLignes =
        Lignes.size() == m_lignes.size() &&
        std::equal(Lignes.begin(), Lignes.end(), m_lignes.begin(),
                   [](const TLigne& A, const TLigne& B) { return A.Fente == B.Fente && A.Ecartee == B.Ecartee; });
    if (MemesLignes) {
        // In place: an editor open on a definition stays open.
        for (std::size_t I = 0; I < m_lignes.size(); ++I) {
            if (!m_lignes[I].Fente || m_lignes[I].Ecartee) continue;
            const int Ligne = static_cast<int>(I);
            const TFente& F = *m_lignes[I].Fente;
            if (Table->item(Ligne, 0)->text() != Libelle(F)) Table->item(Ligne, 0)->setText(Libelle(F));
            const QString Texte = VersTexte(D.Definition(F));
            if (Table->item(Ligne, 1)->text() != Texte) Table->item(Ligne, 1)->setText(Texte);
            Marque(Ligne, F);
        }
        ActualisePropositions();
        return;
    }

    const std::optional<TFente> Courante = FenteDe(Table->currentRow());
    Table->clearContents();
    Table->setRowCount(0);
    Table->clearSpans();
    m_lignes.clear();
    Rubrique(QStringLiteral("Horizontalement"));
    Vertical = false;
    for (const TFente& F : Fentes) {
        if (!F.Horizontal && !Vertical) {
            Rubrique(QStringLiteral("Verticalement"));
            Vertical = true;
        }
        AjouteFente(F, Libelle(F), D.Definition(F), false);
        Marque(Table->rowCount() - 1, F);
    }
    if (!Vertical) Rubrique(QStringLiteral("Verticalement"));
    if (!Ecartees.empty()) Rubrique(QStringLiteral("Définitions écartées (leur mot n'est plus dans la grille)"));
    for (const auto& [F, Texte] : Ecartees) AjouteFente(F, LibelleEcartee(F), Texte, true);

    const std::optional<TFente> Garder = Courante ? Courante : m_suivie;
    if (Garder && LigneDe(*Garder) >= 0) Table->setCurrentCell(LigneDe(*Garder), 1);
    const std::optional<TFente> Actuelle = FenteDe(Table->currentRow());
    BoutonSupprimer->setEnabled(Actuelle && m_lignes[static_cast<std::size_t>(Table->currentRow())].Ecartee);
    ActualisePropositions();
}

void FenetreDefinitions::DefinitionModifiee(QTableWidgetItem* Item) {
    if (Item == nullptr || Item->column() != 1) return;
    const int Ligne = Item->row();
    const std::optional<TFente> F = FenteDe(Ligne);
    if (!F || m_lignes[static_cast<std::size_t>(Ligne)].Ecartee) return;
    const std::string Texte = Item->text().toStdString();
    m_document.FixeDefinition(*F, Texte);
    Garde(*F, Texte);
}

void FenetreDefinitions::SupprimeEcartee() {
    const int Ligne = Table->currentRow();
    const std::optional<TFente> F = FenteDe(Ligne);
    if (!F || !m_lignes[static_cast<std::size_t>(Ligne)].Ecartee) return;
    m_document.FixeDefinition(*F, "");
}

void FenetreDefinitions::RelieChamp(QLineEdit* Champ, std::function<void(std::string_view)> Fixe, const QString& Quoi) {
    connect(Champ, &QLineEdit::textEdited, this, [this, Champ, Quoi] { Borne(Champ, TailleMaxTitre, Quoi); });
    connect(Champ, &QLineEdit::editingFinished, this, [Champ, Fixe = std::move(Fixe)] {
        Champ->setModified(false);
        Fixe(Champ->text().toStdString());
    });
}

void FenetreDefinitions::FixeArchive(const std::string& Chemin, const TLexique* Lexique) {
    m_cheminArchive = Chemin;
    m_lexique = Lexique;
    m_lemmes.clear();
    m_archive.clear();
    Etat->hide();
    if (!Chemin.empty()) {
        TLectureArchive Lecture = LitFichierArchive(Chemin);
        m_archive = std::move(Lecture.Entrees);
        if (!Lecture.Messages.empty()) {
            Etat->setText(VersTexte(Lecture.Messages.front()));
            Etat->show();
        }
    }
    ActualisePropositions();
}

void FenetreDefinitions::Garde(const TFente& Fente, const std::string& Texte) {
    if (m_cheminArchive.empty() || m_lexique == nullptr) return;
    const TDefinitions& D = m_document.Definitions();
    const std::optional<TDefinitionArchivee> Entree =
        EntreeArchive(*m_lexique, m_document.Grille().MotFente(Fente), Texte, D.Titre(), DateDuJour());
    if (!Entree) return;
    if (m_grilleBrouillons != m_document.Remplacements()) {
        m_brouillons.clear();
        m_grilleBrouillons = m_document.Remplacements();
    }
    auto Brouillon = std::find_if(m_brouillons.begin(), m_brouillons.end(),
                                  [&](const TBrouillon& B) { return B.Fente == Fente && B.Entree.Mot == Entree->Mot; });
    const TDefinitionArchivee* Remplacee = Brouillon == m_brouillons.end() ? nullptr : &Brouillon->Entree;
    std::size_t Ajoutees = 0;
    const TIssueArchive Issue = ArchiveDansFichier(m_cheminArchive, {*Entree}, &Ajoutees, Remplacee);
    if (Issue == TIssueArchive::Ecrite) {
        if (Remplacee != nullptr) {
            // The window's copy follows the file: the draft's last entry goes.
            const auto Derniere = std::find(m_archive.rbegin(), m_archive.rend(), *Remplacee);
            if (Derniere != m_archive.rend()) m_archive.erase(std::next(Derniere).base());
            m_brouillons.erase(Brouillon);
        }
        if (Ajoutees > 0) {
            m_archive.push_back(*Entree);
            m_brouillons.push_back({Fente, *Entree});
        }
        Etat->hide();
    } else if (const std::string Ligne = LigneArchiveNonEcrite(Issue, m_cheminArchive); !Ligne.empty()) {
        Etat->setText(VersTexte(Ligne));
        Etat->show();
    }
}

std::optional<TFente> FenetreDefinitions::FenteCourante() const {
    const int Ligne = Table->currentRow();
    const std::optional<TFente> F = FenteDe(Ligne);
    if (!F || m_lignes[static_cast<std::size_t>(Ligne)].Ecartee) return std::nullopt;
    return F;
}

void FenetreDefinitions::ActualisePropositions() {
    const std::optional<TFente> Courante = FenteCourante();
    const TGrille& G = m_document.Grille();
    const TDefinitions& D = m_document.Definitions();
    BoutonConfirmer->setEnabled(Courante && D.ARevoir(*Courante, G));
    std::vector<TProposition> Nouvelles;
    QStringList Textes;
    const auto Archivees = [&](const std::vector<TDefinitionArchivee>& Entrees) {
        for (const TDefinitionArchivee& E : Entrees) {
            Nouvelles.push_back({std::nullopt, E.Texte});
            QString Ligne = VersTexte(E.Texte) + QStringLiteral("   — ") + VersTexte(E.Mot);
            if (!E.Titre.empty()) Ligne += QStringLiteral(", « %1 »").arg(VersTexte(E.Titre));
            Textes << Ligne + QStringLiteral(", ") + VersTexte(E.Date);
        }
    };
    const QString Cherche = Recherche->text().trimmed();
    if (!Cherche.isEmpty()) {
        Archivees(ChercheDansArchive(m_archive, Cherche.toStdString()));
    } else if (Courante) {
        for (const TDefinitionARevoir& R : DefinitionsARevoir(D, G))
            if (std::find(R.Offres.begin(), R.Offres.end(), *Courante) != R.Offres.end()) {
                Nouvelles.push_back({R.Fente, R.Texte});
                Textes << VersTexte(R.Texte) +
                              QStringLiteral("   — de %1, écrite pour %2").arg(NumeroDe(R.Fente), VersTexte(R.Ecrite));
            }
        const std::string Mot = G.MotFente(*Courante);
        if (m_lexique != nullptr && Mot.find(CaseBlanche) == std::string::npos) {
            auto Lemme = m_lemmes.find(Mot);
            if (Lemme == m_lemmes.end()) Lemme = m_lemmes.emplace(Mot, LemmeDe(*m_lexique, Mot)).first;
            std::vector<TDefinitionArchivee> Passees = DefinitionsDuMot(m_archive, Mot, Lemme->second);
            // A text the slot already has is no offer.
            const std::string Actuelle = D.Definition(*Courante);
            std::erase_if(Passees, [&Actuelle](const TDefinitionArchivee& E) { return E.Texte == Actuelle; });
            Archivees(Passees);
        }
    }
    QStringList Avant;
    for (int I = 0; I < Propositions->count(); ++I) Avant << Propositions->item(I)->text();
    m_propositions = std::move(Nouvelles);
    if (Avant == Textes) return;
    const QSignalBlocker Silence(Propositions);
    Propositions->clear();
    Propositions->addItems(Textes);
    if (!Textes.isEmpty()) Propositions->setCurrentRow(0);
    BoutonPrendre->setEnabled(!Textes.isEmpty() && Courante.has_value());
}

bool FenetreDefinitions::PrendProposition() {
    const std::optional<TFente> Courante = FenteCourante();
    const int Ligne = Propositions->currentRow();
    if (!Courante || Ligne < 0 || Ligne >= static_cast<int>(m_propositions.size())) return false;
    const TProposition P = m_propositions[static_cast<std::size_t>(Ligne)];
    if (P.De) return m_document.DeplaceDefinition(*P.De, *Courante);
    m_document.FixeDefinition(*Courante, P.Texte);
    return true;
}

void FenetreDefinitions::ConfirmeCourante() {
    if (const std::optional<TFente> F = FenteCourante()) m_document.ConfirmeDefinition(*F);
}

void FenetreDefinitions::MontreFente(const TFente& Fente) {
    const int Ligne = LigneDe(Fente);
    if (Ligne < 0) return;
    Table->setCurrentCell(Ligne, 1);
    Table->scrollToItem(Table->item(Ligne, 1));
    Table->setFocus();
}

void FenetreDefinitions::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    emit visibiliteChangee(true);
}

void FenetreDefinitions::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    emit visibiliteChangee(false);
}

void FenetreDefinitions::Borne(QLineEdit* Champ, std::size_t Max, const QString& Quoi) {
    const QString Texte = Champ->text();
    const std::string Octets = Texte.toStdString();
    if (Octets.size() > Max) {
        const QString Tete = TeteBornee(Texte, Max);
        const int Curseur = std::min(Champ->cursorPosition(), static_cast<int>(Tete.size()));
        Champ->setText(Tete);
        Champ->setCursorPosition(Curseur);
        Champ->setModified(true);
        Limite->setText(QStringLiteral("%1 a au plus %2 octets : les %3 caractères en trop n'ont pas été pris.")
                            .arg(Quoi)
                            .arg(Max)
                            .arg(Texte.size() - Tete.size()));
        Limite->show();
        return;
    }
    const std::size_t Reste = Max - Octets.size();
    if (Reste <= SeuilPlaceRestante) {
        Limite->setText(
            QStringLiteral("%1 a au plus %2 octets : il en reste %3 (un caractère accentué en compte deux).")
                .arg(Quoi)
                .arg(Max)
                .arg(Reste));
        Limite->show();
    } else {
        Limite->hide();
    }
}

}  // namespace verbarium
