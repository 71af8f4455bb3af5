// SPDX-License-Identifier: MPL-2.0
// The "Définitions" window: a table rebuilt from the document when its slots change, updated in
// place otherwise (so that an open editor survives), and its edits pushed to the document.
#include "app/FenetreDefinitions.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

#include "app/DocumentGrille.h"
#include "core/definitions.h"

namespace verbarium {

namespace {

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

QString Numero(const TFente& F) { return VersTexte(NumeroFrancais(F)); }

// Where a kept-aside definition was: its number, its first square and its length.
QString LibelleEcartee(const TFente& F) {
    return F.Horizontal ? QStringLiteral("%1 (colonne %2, %3 cases)").arg(Numero(F)).arg(F.Col).arg(F.Long)
                        : QStringLiteral("%1 (ligne %2, %3 cases)").arg(Numero(F)).arg(F.Lig).arg(F.Long);
}

}  // namespace

FenetreDefinitions::FenetreDefinitions(DocumentGrille& Document, QWidget* Parent)
    : QWidget(Parent, Qt::Window), m_document(Document) {
    setObjectName(QStringLiteral("FenetreDefinitions"));
    setWindowTitle(QStringLiteral("Définitions"));
    resize(560, 640);

    Titre = new QLineEdit(this);
    Titre->setObjectName(QStringLiteral("EditTitre"));
    Titre->setAccessibleName(QStringLiteral("Titre de la grille"));
    Auteur = new QLineEdit(this);
    Auteur->setObjectName(QStringLiteral("EditAuteur"));
    Auteur->setAccessibleName(QStringLiteral("Auteur de la grille"));
    auto* Champs = new QFormLayout;
    Champs->addRow(QStringLiteral("&Titre :"), Titre);
    Champs->addRow(QStringLiteral("A&uteur :"), Auteur);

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

    BoutonSupprimer = new QPushButton(QStringLiteral("&Supprimer la définition écartée"), this);
    BoutonSupprimer->setObjectName(QStringLiteral("BoutonSupprimerEcartee"));
    BoutonSupprimer->setEnabled(false);

    auto* Colonne = new QVBoxLayout(this);
    Colonne->addLayout(Champs);
    Colonne->addWidget(Table, 1);
    Colonne->addWidget(BoutonSupprimer, 0, Qt::AlignRight);

    Actualise();
    // Connected once the window is whole; the table's own writes are silenced in Actualise.
    connect(Table, &QTableWidget::itemChanged, this, &FenetreDefinitions::DefinitionModifiee);
    connect(Table, &QTableWidget::currentCellChanged, this, [this](int Ligne) {
        BoutonSupprimer->setEnabled(Ligne >= 0 && Ligne < static_cast<int>(m_lignes.size()) &&
                                    m_lignes[static_cast<std::size_t>(Ligne)].Ecartee);
    });
    connect(BoutonSupprimer, &QPushButton::clicked, this, &FenetreDefinitions::SupprimeEcartee);
    connect(Titre, &QLineEdit::editingFinished, this, [this] {
        Titre->setModified(false);
        m_document.FixeTitre(Titre->text().toStdString());
    });
    connect(Auteur, &QLineEdit::editingFinished, this, [this] {
        Auteur->setModified(false);
        m_document.FixeAuteur(Auteur->text().toStdString());
    });
    // After the edit that caused it has returned: the table is never rebuilt under its own handler.
    for (auto Signal : {&DocumentGrille::grilleChangee, &DocumentGrille::textesChanges})
        connect(&m_document, Signal, this, &FenetreDefinitions::Actualise, Qt::QueuedConnection);
}

FenetreDefinitions::~FenetreDefinitions() {
    for (QObject* Champ : std::initializer_list<QObject*>{Titre, Auteur, Table, BoutonSupprimer})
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
    const auto Libelle = [&G](const TFente& F) {
        QString Mot = QString::fromLatin1(G.MotFente(F));
        Mot.replace(QLatin1Char(CaseBlanche), QLatin1Char('?'));
        return Numero(F) + QStringLiteral("   ") + Mot;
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
        }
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
    }
    if (!Vertical) Rubrique(QStringLiteral("Verticalement"));
    if (!Ecartees.empty()) Rubrique(QStringLiteral("Définitions écartées (leur mot n'est plus dans la grille)"));
    for (const auto& [F, Texte] : Ecartees) AjouteFente(F, LibelleEcartee(F), Texte, true);

    const std::optional<TFente> Garder = Courante ? Courante : m_suivie;
    if (Garder && LigneDe(*Garder) >= 0) Table->setCurrentCell(LigneDe(*Garder), 1);
    const std::optional<TFente> Actuelle = FenteDe(Table->currentRow());
    BoutonSupprimer->setEnabled(Actuelle && m_lignes[static_cast<std::size_t>(Table->currentRow())].Ecartee);
}

void FenetreDefinitions::DefinitionModifiee(QTableWidgetItem* Item) {
    if (Item == nullptr || Item->column() != 1) return;
    const int Ligne = Item->row();
    const std::optional<TFente> F = FenteDe(Ligne);
    if (!F || m_lignes[static_cast<std::size_t>(Ligne)].Ecartee) return;
    m_document.FixeDefinition(*F, Item->text().toStdString());
}

void FenetreDefinitions::SupprimeEcartee() {
    const int Ligne = Table->currentRow();
    const std::optional<TFente> F = FenteDe(Ligne);
    if (!F || !m_lignes[static_cast<std::size_t>(Ligne)].Ecartee) return;
    m_document.FixeDefinition(*F, "");
}

}  // namespace verbarium
