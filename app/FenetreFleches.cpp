// SPDX-License-Identifier: MPL-2.0
// The arrow-word window: the grid painted with the page's own drawing at screen scale, the
// letters and the current word over it, keys and menus turned into the document's edits.
#include "app/FenetreFleches.h"
#include "app/ControleurRemplissage.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "core/fichierfleches.h"
#include "core/propositions.h"
#include "core/redaction.h"
#include "export/ipuzfleches.h"
#include "export/pagefleches.h"

namespace verbarium {

namespace {

// The side of a square in millimetres as the page lays it out; the window scales it to pixels.
constexpr double CoteMm = CoteFlechesMaxMm;

struct TNomFleche {
    TFleche Fleche;
    const char* Texte;
    Qt::Key Touche;
};
// The arrows as the menu names them and the digit keys that toggle them.
constexpr std::array<TNomFleche, 4> NomsFleches{{
    {TFleche::Droite, "Flèche vers la droite", Qt::Key_1},
    {TFleche::Bas, "Flèche vers le bas", Qt::Key_2},
    {TFleche::BasPuisDroite, "Flèche en bas puis à droite", Qt::Key_3},
    {TFleche::DroitePuisBas, "Flèche à droite puis en bas", Qt::Key_4},
}};

bool AFleche(const TGrilleFleches& G, std::int32_t Lig, std::int32_t Col, TFleche Fleche) {
    const auto& D = G.Definitions(Lig, Col);
    return std::any_of(D.begin(), D.end(), [Fleche](const TDefinitionFleche& X) { return X.Fleche == Fleche; });
}

QString Ligne(const std::string& Phrase) {
    QString S = QString::fromStdString(Phrase);
    if (!S.isEmpty()) S[0] = S[0].toUpper();
    return S;
}

}  // namespace

VueFleches::VueFleches(DocumentFleches& Document, FenetreFleches& Fenetre, QWidget* Parent)
    : QWidget(Parent), m_document(Document), m_fenetre(Fenetre) {
    setObjectName(QStringLiteral("GrilleFleches"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_document, &DocumentFleches::grilleChangee, this, [this] {
        updateGeometry();
        update();
    });
    connect(&m_document, &DocumentFleches::caseCouranteChangee, this, qOverload<>(&QWidget::update));
}

QSize VueFleches::sizeHint() const {
    const TGrilleFleches& G = m_document.Grille();
    return {G.Colonnes() * CotePixels + 2, G.Lignes() * CotePixels + 2};
}

QPoint VueFleches::CaseEn(QPoint Position) const {
    const int Col = Position.x() / CotePixels + 1;
    const int Lig = Position.y() / CotePixels + 1;
    if (Position.x() < 0 || Position.y() < 0 || !m_document.Grille().DansZone(Lig, Col)) return {};
    return {Col, Lig};
}

void VueFleches::paintEvent(QPaintEvent*) {
    const TGrilleFleches& G = m_document.Grille();
    const double K = CotePixels / CoteMm;
    QPainter P(this);
    P.fillRect(rect(), palette().window());
    P.setRenderHint(QPainter::Antialiasing);
    P.translate(1, 1);
    const TGrilleFlechesPlacee Placee = PlaceGrilleFleches(G, QPointF(0, 0), CoteMm, false);
    DessineGrilleFleches(P, Placee, G, K);

    const auto Rect = [&](std::int32_t L, std::int32_t C) {
        const QRectF R = Placee.RectCase(L, C);
        return QRectF(R.topLeft() * K, R.size() * K);
    };
    // The current word, then the current square, over the drawing.
    if (const auto Repere = m_document.DefinitionCourante()) {
        const TFente F = G.FenteDe(*Repere);
        for (std::int32_t I = 0; I < F.Long; ++I)
            P.fillRect(Rect(F.LigCase(I), F.ColCase(I)), QColor(80, 140, 230, 50));
    }
    P.setPen(QPen(QColor(30, 90, 200), 3));
    P.setBrush(Qt::NoBrush);
    P.drawRect(Rect(m_document.LigCourante(), m_document.ColCourante()).adjusted(1.5, 1.5, -1.5, -1.5));

    QFont Police = font();
    Police.setPixelSize(CotePixels * 3 / 5);
    Police.setBold(true);
    P.setFont(Police);
    P.setPen(Qt::black);
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C)
            if (const char Lettre = G.Lettre(L, C))
                P.drawText(Rect(L, C), Qt::AlignCenter, QString(QLatin1Char(Lettre)));
}

void VueFleches::Deplace(std::int32_t DLig, std::int32_t DCol) {
    m_document.SelectionneCase(m_document.LigCourante() + DLig, m_document.ColCourante() + DCol);
}

void VueFleches::keyPressEvent(QKeyEvent* E) {
    const std::int32_t L = m_document.LigCourante(), C = m_document.ColCourante();
    const bool H = m_document.SaisieHorizontale();
    const TGrilleFleches& G = m_document.Grille();
    if (E->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(E);
        return;
    }
    switch (E->key()) {
        case Qt::Key_Left:
            Deplace(0, -1);
            return;
        case Qt::Key_Right:
            Deplace(0, 1);
            return;
        case Qt::Key_Up:
            Deplace(-1, 0);
            return;
        case Qt::Key_Down:
            Deplace(1, 0);
            return;
        case Qt::Key_Space:
            m_document.FixeSaisieHorizontale(!H);
            return;
        case Qt::Key_Delete:
            m_document.TapeTexte(L, C, {});
            return;
        case Qt::Key_Backspace:
            // An empty square: back one square first, as a typist expects.
            if (G.EstLettre(L, C) && G.Lettre(L, C) == 0) Deplace(H ? 0 : -1, H ? -1 : 0);
            m_document.TapeTexte(m_document.LigCourante(), m_document.ColCourante(), {});
            return;
        case Qt::Key_NumberSign:
            m_document.BasculeCaseDefinition(L, C);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_fenetre.EditeDefinition();
            return;
        default:
            break;
    }
    if (G.EstDefinition(L, C)) {
        for (const TNomFleche& N : NomsFleches)
            if (E->key() == N.Touche) {
                m_document.BasculeFleche(L, C, N.Fleche);
                return;
            }
    }
    const std::string Texte = E->text().toStdString();
    if (G.EstLettre(L, C) && !Texte.empty() && TGrille::LettreDeTexte(Texte) != 0) {
        m_document.TapeTexte(L, C, Texte);
        // On to the next square of the word, unless it is a definition square or the edge.
        const std::int32_t L2 = H ? L : L + 1, C2 = H ? C + 1 : C;
        if (G.EstLettre(L2, C2)) m_document.SelectionneCase(L2, C2);
        return;
    }
    QWidget::keyPressEvent(E);
}

bool VueFleches::focusNextPrevChild(bool Suivant) {
    // Tab goes from a square's first definition to its second, and back.
    const TGrilleFleches& G = m_document.Grille();
    if (G.EstDefinition(m_document.LigCourante(), m_document.ColCourante()) &&
        G.Definitions(m_document.LigCourante(), m_document.ColCourante()).size() > 1) {
        // With two definitions, either way goes to the other one.
        m_document.FixeRangCourant(1 - m_document.RangCourant());
        return true;
    }
    return QWidget::focusNextPrevChild(Suivant);
}

void VueFleches::mousePressEvent(QMouseEvent* E) {
    setFocus(Qt::MouseFocusReason);
    const QPoint Case = CaseEn(E->position().toPoint() - QPoint(1, 1));
    if (Case.isNull()) return;
    if (Case.y() == m_document.LigCourante() && Case.x() == m_document.ColCourante() && E->button() == Qt::LeftButton)
        m_document.FixeSaisieHorizontale(!m_document.SaisieHorizontale());
    else
        m_document.SelectionneCase(Case.y(), Case.x());
}

void VueFleches::contextMenuEvent(QContextMenuEvent* E) {
    QMenu* Menu = m_fenetre.CreeMenuGrille(this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(E->globalPos());
}

FenetreFleches::FenetreFleches(const std::string& Dossier, const TLexique* Lexique, QWidget* Parent)
    : QMainWindow(Parent), m_lexique(Lexique), m_document(new DocumentFleches(this)) {
    setObjectName(QStringLiteral("FenetreFleches"));
    setWindowTitle(QStringLiteral("Mots fléchés"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* Centre = new QWidget(this);
    auto* Disposition = new QVBoxLayout(Centre);
    m_vue = new VueFleches(*m_document, *this, Centre);
    auto* Defilement = new QScrollArea(Centre);
    Defilement->setWidget(m_vue);
    Defilement->setWidgetResizable(false);
    Defilement->setAlignment(Qt::AlignCenter);
    Defilement->setFocusProxy(m_vue);

    m_propositions = new QListWidget(Centre);
    m_propositions->setObjectName(QStringLiteral("ListePropositions"));
    m_propositions->setMaximumWidth(220);
    auto* Separation = new QSplitter(Centre);
    Separation->addWidget(Defilement);
    Separation->addWidget(m_propositions);
    Separation->setStretchFactor(0, 1);
    Disposition->addWidget(Separation, 1);

    auto* Formulaire = new QFormLayout;
    m_labelDefinition = new QLabel(QStringLiteral("Définition"), Centre);
    m_editDefinition = new QLineEdit(Centre);
    m_editDefinition->setObjectName(QStringLiteral("EditDefinition"));
    Formulaire->addRow(m_labelDefinition, m_editDefinition);
    Disposition->addLayout(Formulaire);
    m_labelEtat = new QLabel(Centre);
    m_labelEtat->setObjectName(QStringLiteral("LabelEtat"));
    m_labelEtat->setWordWrap(true);
    Disposition->addWidget(m_labelEtat);
    setCentralWidget(Centre);

    QUndoStack* Pile = m_document->PileAnnulation();
    m_actionAnnuler = Pile->createUndoAction(this, QStringLiteral("Annuler"));
    m_actionAnnuler->setObjectName(QStringLiteral("ActionAnnuler"));
    m_actionAnnuler->setShortcuts(QKeySequence::Undo);
    m_actionRetablir = Pile->createRedoAction(this, QStringLiteral("Rétablir"));
    m_actionRetablir->setObjectName(QStringLiteral("ActionRetablir"));
    m_actionRetablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Undo belongs to the grid; in the field, Ctrl+Z stays the field's own.
    for (QAction* A : {m_actionAnnuler, m_actionRetablir}) {
        A->setShortcutContext(Qt::WidgetShortcut);
        m_vue->addAction(A);
    }
    QMenu* Menu = menuBar()->addMenu(QStringLiteral("Grille"));
    Menu->setObjectName(QStringLiteral("MenuFleches"));
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu] {
        // The entries of the last showing go with the menu that made them.
        qDeleteAll(Menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        Menu->clear();
        QMenu* Complet = CreeMenuGrille(Menu);
        Menu->addActions(Complet->actions());
    });

    m_controleur = new TControleurRemplissage(this);
    connect(m_controleur, &TControleurRemplissage::FlechesRemplies, this, &FenetreFleches::FinRemplissage);
    connect(m_controleur, &TControleurRemplissage::FlechesVerifiees, this, &FenetreFleches::FinVerification);

    connect(m_document, &DocumentFleches::grilleChangee, this, [this] {
        MetAJourDefinition();
        MetAJourEtat();
        MetAJourPropositions();
    });
    connect(m_document, &DocumentFleches::caseCouranteChangee, this, [this] {
        MetAJourDefinition();
        MetAJourPropositions();
    });
    connect(m_editDefinition, &QLineEdit::returnPressed, this, [this] {
        ValideDefinition();
        m_vue->setFocus();
    });
    connect(m_editDefinition, &QLineEdit::editingFinished, this, &FenetreFleches::ValideDefinition);
    connect(m_propositions, &QListWidget::itemActivated, this, &FenetreFleches::PropositionChoisie);

    m_document->Ouvre(Dossier.empty() ? std::string() : CheminMotsFleches(Dossier));
    if (!m_document->Refus().empty())
        m_labelEtat->setText(QStringLiteral("Grille enregistrée refusée : ") +
                             QString::fromStdString(m_document->Refus()));
    // Room for a standard grid beside its proposals, within the screen.
    QSize Dimensions = m_vue->sizeHint() + QSize(280, 160);
    if (const QScreen* Ecran = screen()) Dimensions = Dimensions.boundedTo(Ecran->availableSize());
    resize(Dimensions);
    m_vue->setFocus();
}

FenetreFleches::~FenetreFleches() { m_document->Sauve(); }

void FenetreFleches::closeEvent(QCloseEvent* E) {
    ValideDefinition();
    m_document->Sauve();
    QMainWindow::closeEvent(E);
}

QMenu* FenetreFleches::CreeMenuGrille(QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    Menu->setObjectName(QStringLiteral("MenuGrilleFleches"));
    const TGrilleFleches& G = m_document->Grille();
    const std::int32_t L = m_document->LigCourante(), C = m_document->ColCourante();
    Menu->addAction(m_actionAnnuler);
    Menu->addAction(m_actionRetablir);
    Menu->addSeparator();
    const bool Definition = G.EstDefinition(L, C);
    Menu->addAction(Definition ? QStringLiteral("Case de lettre") : QStringLiteral("Case de définition"), this,
                    [this, L, C] { m_document->BasculeCaseDefinition(L, C); });
    for (const TNomFleche& N : NomsFleches) {
        // The key shown, not bound: as a shortcut it would also take the digit from the field.
        QAction* A = Menu->addAction(QString::fromUtf8(N.Texte) + QLatin1Char('\t') + QKeySequence(N.Touche).toString(),
                                     this, [this, L, C, F = N.Fleche] { m_document->BasculeFleche(L, C, F); });
        A->setCheckable(true);
        A->setChecked(AFleche(G, L, C, N.Fleche));
        A->setEnabled(Definition && (A->isChecked() || G.Definitions(L, C).size() < NbMaxDefinitionsCase));
    }
    Menu->addSeparator();
    QAction* Remplir = Menu->addAction(QStringLiteral("Remplir la grille"), this, &FenetreFleches::RemplitGrilleClick);
    Remplir->setObjectName(QStringLiteral("ActionRemplirGrille"));
    QAction* Verifier =
        Menu->addAction(QStringLiteral("Vérifier la grille"), this, &FenetreFleches::VerifieGrilleClick);
    Verifier->setObjectName(QStringLiteral("ActionVerifierGrille"));
    for (QAction* A : {Remplir, Verifier}) A->setEnabled(m_lexique && !m_controleur->EnCours());
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Nouvelle grille…"), this, &FenetreFleches::NouvelleGrilleClick);
    Menu->addAction(QStringLiteral("Ouvrir…"), this, &FenetreFleches::OuvrirClick);
    Menu->addAction(QStringLiteral("Enregistrer sous…"), this, &FenetreFleches::EnregistrerSousClick);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Exporter la grille…"), this, [this] { ExporterClick(false); });
    Menu->addAction(QStringLiteral("Exporter la solution…"), this, [this] { ExporterClick(true); });
    Menu->addAction(QStringLiteral("Imprimer…"), this, &FenetreFleches::ImprimerClick);
    return Menu;
}

void FenetreFleches::FixeSourceRemplissage(std::function<TOptionsRemplissage()> Options,
                                           std::function<TNotesUtilisateur()> Notes) {
    m_optionsRemplissage = std::move(Options);
    m_notesRemplissage = std::move(Notes);
}

void FenetreFleches::RemplitGrilleClick() {
    if (!m_lexique || m_controleur->EnCours()) return;
    ValideDefinition();
    TOptionsRemplissage Options = m_optionsRemplissage ? m_optionsRemplissage() : TOptionsRemplissage{};
    // Each fill its own seed, so asking again may give another grid.
    Options.Graine = m_graineRemplissage++;
    m_controleur->RemplitFleches(*m_lexique, m_document->Grille(),
                                 m_notesRemplissage ? m_notesRemplissage() : TNotesUtilisateur{}, Options);
}

void FenetreFleches::VerifieGrilleClick() {
    if (!m_lexique || m_controleur->EnCours()) return;
    ValideDefinition();
    m_controleur->VerifieFleches(*m_lexique, m_document->Grille(),
                                 m_notesRemplissage ? m_notesRemplissage() : TNotesUtilisateur{});
}

namespace {

QString EnLignes(const std::vector<std::string>& Textes) {
    QStringList L;
    for (const std::string& T : Textes) L << QString::fromStdString(T);
    return L.join(QLatin1Char('\n'));
}

}  // namespace

void FenetreFleches::FinRemplissage(bool Annule, const TRemplissageFleches& Remplissage) {
    if (Annule) {
        m_labelEtat->setText(QStringLiteral("Remplissage interrompu."));
        return;
    }
    const TRemplissage& R = Remplissage.Remplissage;
    if (R.Issue != TIssueRemplissage::Rempli) {
        m_labelEtat->setText(EnLignes(R.Lignes));
        return;
    }
    // The labels are refreshed by the change; the summary goes after.
    m_document->Remplace(Remplissage.Grille, QStringLiteral("Remplir la grille"));
    std::vector<std::string> Bilan{"Grille remplie.", LigneNoteMoyenne(R.Notes.Moyenne)};
    if (!R.Notes.Faibles.empty()) Bilan.push_back(LigneFaibles(R.Notes.Faibles));
    m_labelEtat->setText(EnLignes(Bilan));
}

void FenetreFleches::FinVerification(const TVerificationFleches& Verification) {
    m_labelEtat->setText(EnLignes(Verification.Verification.Lignes));
}

void FenetreFleches::EditeDefinition() {
    if (!m_editDefinition->isEnabled()) return;
    m_editDefinition->setFocus();
    m_editDefinition->selectAll();
}

void FenetreFleches::MetAJourDefinition() {
    const TGrilleFleches& G = m_document->Grille();
    std::optional<TRepereDefinition> Repere = m_document->DefinitionCourante();
    // A definition square without a definition yet: the field writes its first.
    if (!Repere && G.EstDefinition(m_document->LigCourante(), m_document->ColCourante()))
        Repere = TRepereDefinition{m_document->LigCourante(), m_document->ColCourante(), 0};
    m_repereEdite = Repere;
    QString Texte;
    QString Libelle = QStringLiteral("Définition");
    if (Repere) {
        const auto& D = G.Definitions(Repere->Lig, Repere->Col);
        if (static_cast<std::size_t>(Repere->Rang) < D.size()) {
            Texte = QString::fromStdString(D[static_cast<std::size_t>(Repere->Rang)].Texte);
            Libelle =
                QStringLiteral("Définition (%1)")
                    .arg(QString::fromUtf8(
                        NomsFleches[static_cast<std::size_t>(D[static_cast<std::size_t>(Repere->Rang)].Fleche)].Texte));
        }
    }
    const QSignalBlocker Bloque(m_editDefinition);
    m_labelDefinition->setText(Libelle);
    m_editDefinition->setEnabled(Repere.has_value());
    if (!m_editDefinition->hasFocus() || m_editDefinition->text() != Texte) m_editDefinition->setText(Texte);
}

void FenetreFleches::ValideDefinition() {
    // Only what the user typed is written: a field left as shown would otherwise add an empty
    // definition to a square without one, as an undo step of its own.
    if (!m_repereEdite || !m_editDefinition->isModified()) return;
    const TRepereDefinition Repere = *m_repereEdite;
    m_editDefinition->setModified(false);
    m_document->FixeTexteDefinition(Repere, m_editDefinition->text().toStdString());
}

void FenetreFleches::MetAJourEtat() {
    const TGrilleFleches& G = m_document->Grille();
    QStringList Lignes;
    const std::vector<TDefautFleches> Defauts = G.Defauts();
    for (std::size_t I = 0; I < std::min<std::size_t>(Defauts.size(), 3); ++I)
        Lignes << Ligne(MessageDefaut(Defauts[I]));
    if (Defauts.size() > 3) Lignes << QStringLiteral("… et %1 autres défauts.").arg(Defauts.size() - 3);
    for (const TDefinitionTropLongue& T : DefinitionsTropLongues(G)) Lignes << Ligne(MessageTropLongue(T));
    m_labelEtat->setText(Lignes.join(QLatin1Char('\n')));
}

void FenetreFleches::MetAJourPropositions() {
    m_propositions->clear();
    const auto Repere = m_document->DefinitionCourante();
    if (!m_lexique || !Repere) return;
    const TGrilleFleches& G = m_document->Grille();
    const TFente F = G.FenteDe(*Repere);
    if (F.Long < 2) return;
    // The word may start after a letter square (an arrow that turns): that square is closed off,
    // so the query's slot is the word itself, its crossings as the letters stand.
    TGrille Lettres = G.GrilleLettres();
    const std::int32_t LAvant = F.Horizontal ? F.Lig : F.Lig - 1, CAvant = F.Horizontal ? F.Col - 1 : F.Col;
    if (Lettres.DansZone(LAvant, CAvant)) Lettres.FixeNoire(LAvant, CAvant, true);
    const TPropositions P = Propose(*m_lexique, Lettres, F.Lig, F.Col, F.Horizontal);
    if (P.Fente != F) return;
    for (const TMot& M : P.Mots) m_propositions->addItem(QString::fromLatin1(M.Str.Texte().data(), M.Str.Long));
}

void FenetreFleches::PropositionChoisie() {
    const auto Repere = m_document->DefinitionCourante();
    QListWidgetItem* Item = m_propositions->currentItem();
    if (!Repere || !Item) return;
    if (!m_document->PlaceMot(m_document->Grille().FenteDe(*Repere), Item->text().toStdString()))
        m_labelEtat->setText(QStringLiteral("Ce mot ne va plus à cette place."));
}

void FenetreFleches::NouvelleGrille(std::int32_t Lignes, std::int32_t Colonnes) {
    m_document->Remplace(GrilleStandard(Lignes, Colonnes), QStringLiteral("Nouvelle grille"));
    m_document->SelectionneCase(1, 1);
}

void FenetreFleches::NouvelleGrilleClick() {
    QDialog Dialogue(this);
    Dialogue.setWindowTitle(QStringLiteral("Nouvelle grille de mots fléchés"));
    auto* Formulaire = new QFormLayout(&Dialogue);
    auto* SpinLignes = new QSpinBox(&Dialogue);
    SpinLignes->setObjectName(QStringLiteral("SpinLignes"));
    auto* SpinColonnes = new QSpinBox(&Dialogue);
    SpinColonnes->setObjectName(QStringLiteral("SpinColonnes"));
    for (QSpinBox* S : {SpinLignes, SpinColonnes}) S->setRange(2, TailleGrilleMax);
    SpinLignes->setValue(m_document->Grille().Lignes());
    SpinColonnes->setValue(m_document->Grille().Colonnes());
    Formulaire->addRow(QStringLiteral("Lignes"), SpinLignes);
    Formulaire->addRow(QStringLiteral("Colonnes"), SpinColonnes);
    auto* Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialogue);
    connect(Boutons, &QDialogButtonBox::accepted, &Dialogue, &QDialog::accept);
    connect(Boutons, &QDialogButtonBox::rejected, &Dialogue, &QDialog::reject);
    Formulaire->addRow(Boutons);
    if (Dialogue.exec() == QDialog::Accepted) NouvelleGrille(SpinLignes->value(), SpinColonnes->value());
}

QString FenetreFleches::OuvreFichier(const QString& Chemin) {
    if (Chemin.endsWith(QStringLiteral(".ipuz"), Qt::CaseInsensitive)) {
        const TLectureIpuzFleches Lecture = LitFichierIpuzFleches(Chemin);
        if (!Lecture.Grille) return Lecture.Erreur;
        m_document->Remplace(*Lecture.Grille, QStringLiteral("Ouvrir"));
        m_labelEtat->setText(Lecture.Remarque);
        return {};
    }
    const TLectureFleches Lecture = LitMotsFleches(QFile::encodeName(Chemin).toStdString());
    if (!Lecture.Grille)
        return QStringLiteral("« %1 » est refusé : %2")
            .arg(QFileInfo(Chemin).fileName(), QString::fromStdString(Lecture.Motif));
    m_document->Remplace(*Lecture.Grille, QStringLiteral("Ouvrir"));
    return {};
}

QString FenetreFleches::ExporteFichier(const QString& Chemin, bool Solution) {
    ValideDefinition();
    TOptionsExport Options;
    Options.Solution = Solution;
    return ExporteFleches(m_document->Grille(), Chemin, Options);
}

bool FenetreFleches::Imprime(QPagedPaintDevice& Appareil, bool Solution) {
    ValideDefinition();
    return ImprimeFleches(Appareil, m_document->Grille(), Solution);
}

void FenetreFleches::OuvrirClick() {
    const QString Chemin = QFileDialog::getOpenFileName(
        this, QStringLiteral("Ouvrir une grille de mots fléchés"), {},
        QStringLiteral(
            "Mots fléchés (*.ipuz *.txt);;ipuz (*.ipuz);;Grilles enregistrées (*.txt);;Tous les fichiers (*)"));
    if (Chemin.isEmpty()) return;
    if (const QString Erreur = OuvreFichier(Chemin); !Erreur.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Ouvrir"), Erreur);
}

void FenetreFleches::EnregistrerSousClick() {
    const QString Chemin =
        QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer la grille de mots fléchés"), {},
                                     QStringLiteral("ipuz (*.ipuz);;Grille enregistrée (*.txt)"));
    if (Chemin.isEmpty()) return;
    if (const QString Erreur = ExporteFichier(Chemin, false); !Erreur.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Enregistrer sous"), Erreur);
}

void FenetreFleches::ExporterClick(bool Solution) {
    const QString Chemin = QFileDialog::getSaveFileName(
        this, Solution ? QStringLiteral("Exporter la solution") : QStringLiteral("Exporter la grille"), {},
        QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"));
    if (Chemin.isEmpty()) return;
    if (const QString Erreur = ExporteFichier(Chemin, Solution); !Erreur.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Exporter"), Erreur);
}

void FenetreFleches::ImprimerClick() {
    QPrinter Imprimante(QPrinter::HighResolution);
    const std::string& Titre = m_document->Grille().Titre();
    Imprimante.setDocName(Titre.empty() ? QStringLiteral("Grille de mots fléchés") : QString::fromStdString(Titre));
    QPrintDialog Dialogue(&Imprimante, this);
    if (Dialogue.exec() != QDialog::Accepted) return;
    if (!Imprime(Imprimante, false))
        QMessageBox::warning(this, QStringLiteral("Imprimer"), QStringLiteral("Rien n'a pu être imprimé."));
}

}  // namespace verbarium
