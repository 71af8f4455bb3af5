// SPDX-License-Identifier: MPL-2.0
// The window's layout: every control with its place, size, caption, content and tab order,
// and the wiring of control events to TForm1's handlers.
#include <QFontDatabase>

#include "app/Form1.h"
#include "app/GrilleMotsCroises.h"
#include "app/PageRecherche.h"
#include "app/Textes.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

namespace verbarium {

namespace {

// The two output memos: 13-pixel "Courier New" in black (Liberation Mono stands in for it).
QFont PoliceSortie() {
    QFont Police(QStringLiteral("Courier New"));
    Police.setStyleHint(QFont::TypeWriter);
    Police.setFixedPitch(true);
    Police.setPixelSize(13);
    return Police;
}

// The window's own font: the platform's fixed-pitch font, small enough for the longest
// help lines to fit their memo, which has no scroll bar.
QFont PoliceFenetre() {
    QFont Police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Police.setPixelSize(10);
    return Police;
}

void TexteNoir(QWidget* Controle) {
    QPalette Palette = Controle->palette();
    Palette.setColor(QPalette::Text, Qt::black);
    Controle->setPalette(Palette);
}

TMemo* CreeMemo(QWidget* Page, const char* Nom, QRect Place, const QString& NomAccessible,
                const QStringList& Lignes = {}) {
    auto* Memo = new TMemo(Page, QString::fromLatin1(Nom));
    Memo->SetBounds(Place.x(), Place.y(), Place.width(), Place.height());
    Memo->setAccessibleName(NomAccessible);
    Memo->SetLines(Lignes);
    return Memo;
}

// A result memo: only the lines on screen are laid out, whatever their number.
TMemoSortie* CreeMemoSortie(QWidget* Page, const char* Nom, QRect Place, const QString& NomAccessible) {
    auto* Memo = new TMemoSortie(Page, QString::fromLatin1(Nom));
    Memo->SetBounds(Place.x(), Place.y(), Place.width(), Place.height());
    Memo->setAccessibleName(NomAccessible);
    Memo->setFont(PoliceSortie());
    TexteNoir(Memo);
    Memo->SetVerticalScrollBar(true);
    return Memo;
}

// Tab order within one parent, first to last.
void OrdreTabulation(std::initializer_list<QWidget*> Controles) {
    QWidget* Precedent = nullptr;
    for (QWidget* Controle : Controles) {
        if (Precedent) QWidget::setTabOrder(Precedent, Controle);
        Precedent = Controle;
    }
}

QStringList NombresDeDeuxAVingtCinq() {
    QStringList Items;
    for (int N = 2; N <= 25; ++N) Items << QString::number(N);
    return Items;
}

}  // namespace

void TForm1::CreeControles() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Verbarium"));
    setFont(PoliceFenetre());
    move(9, 84);
    resize(1241, 827);

    // Left notebook, page "Recherche de mots".
    Notebook1 = new TNotebook(this, QStringLiteral("Notebook1"));
    PageChercheMots = Notebook1->AddPage(QStringLiteral("PageChercheMots"), QStringLiteral("Recherche de mots"));
    PageMotsCroises = Notebook1->AddPage(QStringLiteral("PageMotsCroises"), QStringLiteral("Mots croisés"));
    Notebook1->SetBoundsClient(8, 16, QSize(736, 772));

    auto* LabeledEdit1 =
        new TLabeledEdit(PageChercheMots, QStringLiteral("LabeledEdit1"), QStringLiteral("Filtre de recherche"));
    LabeledEdit1->SetBounds(108, 24, 352, 23);

    auto* LabeledEditStock =
        new TLabeledEdit(PageChercheMots, QStringLiteral("LabeledEditStock"), QStringLiteral("Lettres à disposition"));
    LabeledEditStock->SetBounds(108, 72, 352, 23);
    LabeledEditStock->setText(QStringLiteral("*"));

    auto* LabeledEditNbreMaxMotsTrouves =
        new TLabeledEdit(PageChercheMots, QStringLiteral("LabeledEditNbreMaxMotsTrouves"),
                         QStringLiteral("Nombre maximal de mots à chercher"));
    LabeledEditNbreMaxMotsTrouves->SetBounds(108, 120, 352, 23);
    LabeledEditNbreMaxMotsTrouves->setText(QStringLiteral("1000"));
    LabeledEditNbreMaxMotsTrouves->SetTag(1000);

    auto* LabelDicoActif =
        new TLabel(PageChercheMots, QStringLiteral("LabelDicoActif"), QStringLiteral("Dictionnaire(s) actif(s)"));
    LabelDicoActif->SetBounds(108, 152, 117, 16);

    auto* ComboBoxDictionnaires = new TComboBox(PageChercheMots, QStringLiteral("ComboBoxDictionnaires"));
    ComboBoxDictionnaires->SetBounds(108, 176, 348, 23);
    // In the order of ChoixDeLaListe (PageRecherche.cpp).
    ComboBoxDictionnaires->addItems({QStringLiteral("Noms communs"), QStringLiteral("Noms propres"),
                                     QStringLiteral("Noms communs et noms propres")});
    ComboBoxDictionnaires->SetItemIndex(2);
    ComboBoxDictionnaires->SetItemHeight(15);
    ComboBoxDictionnaires->setAccessibleName(LabelDicoActif->text());
    LabelDicoActif->setBuddy(ComboBoxDictionnaires);

    auto* ButtonChercheMots =
        new TButton(PageChercheMots, QStringLiteral("ButtonChercheMots"), QStringLiteral("Cherche les mots"));
    ButtonChercheMots->SetBounds(108, 208, 352, 32);
    ButtonChercheMots->setDefault(true);

    MemoResultat = CreeMemoSortie(PageChercheMots, "MemoResultat", {108, 246, 352, 498},
                                  QStringLiteral("Résultat de la recherche"));

    auto* LabelRetrait = new TLabel(PageChercheMots, QStringLiteral("LabelRetrait"),
                                    QStringLiteral("Les noms propres sont affichés en retrait"));
    LabelRetrait->SetBounds(156, 752, 214, 16);

    OrdreTabulation({ButtonChercheMots, MemoResultat, LabeledEdit1, LabeledEditStock, LabeledEditNbreMaxMotsTrouves,
                     ComboBoxDictionnaires});
    // The page's controls are its own from here on.
    m_recherche = new TPageRecherche({LabeledEdit1, LabeledEditStock, LabeledEditNbreMaxMotsTrouves,
                                      ComboBoxDictionnaires, ButtonChercheMots, MemoResultat},
                                     m_lexique, m_notesUtilisateur, this);

    // Left notebook, page "Mots croisés": the grid and its buttons.
    ButtonToutEffacer =
        new TButton(PageMotsCroises, QStringLiteral("ButtonToutEffacer"), QStringLiteral("Tout effacer"));
    ButtonToutEffacer->SetBounds(20, 16, 100, 25);

    Label1 = new TLabel(PageMotsCroises, QStringLiteral("Label1"), QStringLiteral("Nombre de colonnes"));
    Label1->SetBounds(20, 56, 112, 16);
    ComboNbColonnes = new TComboBox(PageMotsCroises, QStringLiteral("ComboNbColonnes"));
    ComboNbColonnes->SetBounds(20, 72, 100, 23);
    ComboNbColonnes->addItems(NombresDeDeuxAVingtCinq());
    ComboNbColonnes->SetItemIndex(8);
    ComboNbColonnes->SetItemHeight(15);
    ComboNbColonnes->setAccessibleName(Label1->text());
    Label1->setBuddy(ComboNbColonnes);

    Label2 = new TLabel(PageMotsCroises, QStringLiteral("Label2"), QStringLiteral("Nombre de lignes"));
    Label2->SetBounds(20, 96, 95, 16);
    ComboNbLignes = new TComboBox(PageMotsCroises, QStringLiteral("ComboNbLignes"));
    ComboNbLignes->SetBounds(20, 115, 100, 23);
    ComboNbLignes->addItems(NombresDeDeuxAVingtCinq());
    ComboNbLignes->SetItemIndex(8);
    ComboNbLignes->SetItemHeight(15);
    ComboNbLignes->setAccessibleName(Label2->text());
    Label2->setBuddy(ComboNbLignes);

    GroupBoxCasesNoires = new TGroupBox(PageMotsCroises, QStringLiteral("GroupBoxCasesNoires"),
                                        QStringLiteral("Définir les cases noires"));
    GroupBoxCasesNoires->SetBounds(148, 16, 185, 122);
    GroupBoxCasesNoires->SetClientSize(181, 104);
    ButtonCaseBlanche =
        new TButton(GroupBoxCasesNoires->Client(), QStringLiteral("ButtonCaseBlanche"), QStringLiteral("Case blanche"));
    ButtonCaseBlanche->SetBounds(14, 22, 152, 25);
    ButtonCaseNoire =
        new TButton(GroupBoxCasesNoires->Client(), QStringLiteral("ButtonCaseNoire"), QStringLiteral("Case noire"));
    ButtonCaseNoire->SetBounds(14, 70, 152, 25);

    GroupBoxChercheMotsCroises = new TGroupBox(PageMotsCroises, QStringLiteral("GroupBoxChercheMotsCroises"),
                                               QStringLiteral("Propositions de mots à la position courante"));
    GroupBoxChercheMotsCroises->SetBounds(364, 16, 304, 122);
    GroupBoxChercheMotsCroises->SetClientSize(300, 104);
    QWidget* Propositions = GroupBoxChercheMotsCroises->Client();
    ButtonChercheMotsHorizontal =
        new TButton(Propositions, QStringLiteral("ButtonChercheMotsHorizontal"), QStringLiteral("Mot horizontal"));
    ButtonChercheMotsHorizontal->SetBounds(22, 22, 136, 25);
    ButtonchecheMotsVertical =
        new TButton(Propositions, QStringLiteral("ButtonchecheMotsVertical"), QStringLiteral("Mot vertical"));
    ButtonchecheMotsVertical->SetBounds(22, 70, 136, 25);
    LabeledEditLigneCourante =
        new TLabeledEdit(Propositions, QStringLiteral("LabeledEditLigneCourante"), QStringLiteral("Ligne courante"));
    LabeledEditLigneCourante->SetBounds(190, 24, 80, 23);
    LabeledEditLigneCourante->SetReadOnly(true);
    SetCouleurFond(LabeledEditLigneCourante, CouleurFaceBouton());
    LabeledEditColonneCourante = new TLabeledEdit(Propositions, QStringLiteral("LabeledEditColonneCourante"),
                                                  QStringLiteral("Colonne courante"));
    LabeledEditColonneCourante->SetBounds(190, 72, 80, 23);
    LabeledEditColonneCourante->SetReadOnly(true);
    SetCouleurFond(LabeledEditColonneCourante, CouleurFaceBouton());

    StringGridMotsCroises = new TVueGrille(PageMotsCroises, QStringLiteral("StringGridMotsCroises"));
    StringGridMotsCroises->SetDelegue(new TDelegueMotsCroises(Cote - Shift, StringGridMotsCroises));
    m_modeleGrille = new TModeleGrille(*m_document, StringGridMotsCroises);
    StringGridMotsCroises->setModel(m_modeleGrille);
    StringGridMotsCroises->SetDefaultColWidth(Cote);
    StringGridMotsCroises->SetDefaultRowHeight(Cote);
    StringGridMotsCroises->SetScrollBars(false);
    // Letters are typed through the grid (see Form1Edition.cpp), not into an in-cell editor.
    StringGridMotsCroises->SetEditing(false);
    StringGridMotsCroises->SetCellAlignment(Qt::AlignCenter);
    StringGridMotsCroises->SetBounds(52, 178, 584, 584);
    StringGridMotsCroises->setAccessibleName(QStringLiteral("Grille de mots croisés"));

    OrdreTabulation({StringGridMotsCroises, ComboNbColonnes, ComboNbLignes, LabeledEditLigneCourante,
                     LabeledEditColonneCourante, ButtonChercheMotsHorizontal, ButtonchecheMotsVertical, ButtonCaseNoire,
                     ButtonCaseBlanche, ButtonToutEffacer});

    // Right notebook, created after the left one so that it lies over its rightmost strip.
    Notebook2 = new TNotebook(this, QStringLiteral("Notebook2"));
    PageInstallation = Notebook2->AddPage(QStringLiteral("PageInstallation"), QStringLiteral("Installation"));
    PageDictionnaire = Notebook2->AddPage(QStringLiteral("PageDictionnaire"), QStringLiteral("Noms communs"));
    PagePropres = Notebook2->AddPage(QStringLiteral("PagePropres"), QStringLiteral("Noms propres"));
    PageAide = Notebook2->AddPage(QStringLiteral("PageAide"), QStringLiteral("Aide"));
    PageExemples = Notebook2->AddPage(QStringLiteral("PageExemples"), QStringLiteral("Exemples"));
    Page1 = Notebook2->AddPage(QStringLiteral("Page1"), QStringLiteral("Mots croisés"));
    PageStatistiques = Notebook2->AddPage(QStringLiteral("PageStatistiques"), QStringLiteral("Statistiques"));
    PageAPropos = Notebook2->AddPage(QStringLiteral("PageAPropos"), QStringLiteral("A propos"));
    Notebook2->SetBoundsClient(688, 16, QSize(536, 772));

    MemoInstallation = CreeMemo(PageInstallation, "MemoInstallation", {12, 10, 488, 752},
                                QStringLiteral("Installation"), TexteInstallation());
    MemoCommuns =
        CreeMemo(PageDictionnaire, "MemoCommuns", {4, 10, 496, 758}, QStringLiteral("Noms communs"), TexteCommuns());
    MemoPropres =
        CreeMemo(PagePropres, "MemoPropres", {12, 13, 486, 755}, QStringLiteral("Noms propres"), TextePropres());
    MemoAide = CreeMemo(PageAide, "MemoAide", {4, 8, 520, 758}, QStringLiteral("Aide"), TexteAide());
    MemoExemples =
        CreeMemo(PageExemples, "MemoExemples", {4, 16, 520, 752}, QStringLiteral("Exemples"), TexteExemples());

    MemoMotsCroisesAide = CreeMemo(Page1, "MemoMotsCroisesAide", {4, 0, 528, 256}, QStringLiteral("Mots croisés"),
                                   TexteMotsCroisesAide());
    MemoMotsCroisesAide->SetVerticalScrollBar(true);
    MemoOrientation = CreeMemo(Page1, "MemoOrientation", {4, 264, 526, 23}, QStringLiteral("Orientation"));
    SetCouleurFond(MemoOrientation, CouleurFaceBouton());
    MemoMotsCroisesSortie =
        CreeMemoSortie(Page1, "MemoMotsCroisesSortie", {3, 296, 529, 468}, QStringLiteral("Propositions de mots"));
    OrdreTabulation({MemoMotsCroisesSortie, MemoMotsCroisesAide, MemoOrientation});

    StaticTextStatistiques = new TStaticText(PageStatistiques, QStringLiteral("StaticTextStatistiques"),
                                             QStringLiteral("Nombres de mots dans les dictionnaires"));
    StaticTextStatistiques->SetBounds(12, 40, 512, 38);
    StringGridStatistiques = new TStringGrid(PageStatistiques, QStringLiteral("StringGridStatistiques"), 4, 28);
    StringGridStatistiques->SetDefaultColWidth(110);
    StringGridStatistiques->SetDefaultRowHeight(24);
    StringGridStatistiques->SetBounds(12, 88, 512, 680);
    StringGridStatistiques->setAccessibleName(QStringLiteral("Statistiques"));

    MemoAPropos = CreeMemo(PageAPropos, "MemoAPropos", {12, 10, 512, 758}, QStringLiteral("A propos"), TexteAPropos());

    // The fixed texts are laid out line by line: none of their lines may wrap.
    for (TMemo* Memo :
         {MemoInstallation, MemoCommuns, MemoPropres, MemoAide, MemoExemples, MemoMotsCroisesAide, MemoAPropos})
        Memo->AjustePoliceAuxLignes();

    OrdreTabulation({Notebook1, Notebook2});
}

// Connected once the whole layout exists, so that building it raises no handler.
void TForm1::BrancheEvenements() {
    connect(Notebook1, &TNotebook::OnPageChanged, this, &TForm1::Notebook1PageChanged);
    for (TMemoSortie* Memo : {MemoResultat, MemoMotsCroisesSortie})
        Memo->CompleteMenu = [this, Memo](QMenu* Menu, int Ligne) { CompleteMenuMemo(Memo, Menu, Ligne); };
    connect(StringGridMotsCroises, &TStringGrid::OnSelectCell, this, &TForm1::StringGridMotsCroisesSelectCell);
    connect(StringGridMotsCroises, &TStringGrid::OnEditingDone, this, &TForm1::StringGridMotsCroisesEditingDone);
    connect(ComboNbColonnes, &TComboBox::OnChange, this, &TForm1::ComboNbColonnesChange);
    connect(ComboNbLignes, &TComboBox::OnChange, this, &TForm1::ComboNbLignesChange);
    connect(ButtonCaseNoire, &TButton::clicked, this, &TForm1::ButtonCaseNoireClick);
    connect(ButtonCaseBlanche, &TButton::clicked, this, &TForm1::ButtonCaseBlancheClick);
    connect(ButtonToutEffacer, &TButton::clicked, this, &TForm1::ButtonToutEffacerClick);
    connect(ButtonChercheMotsHorizontal, &TButton::clicked, this, &TForm1::ButtonChercheMotsHorizontalClick);
    connect(ButtonchecheMotsVertical, &TButton::clicked, this, &TForm1::ButtonchecheMotsVerticalClick);
    StringGridMotsCroises->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGridMotsCroises, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        StringGridMotsCroisesContextPopup(StringGridMotsCroises->viewport()->mapToGlobal(Pos));
    });
}

}  // namespace verbarium
