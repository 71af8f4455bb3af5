// SPDX-License-Identifier: MPL-2.0
// The main window: its controls, the handlers of its events, start-up and close.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/remplissage.h"
#include "core/motscroises.h"

class QAction;
class QTimer;
class QUndoStack;
class QMenu;
class QProgressDialog;
class QThread;

namespace verbarium {

class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TLabeledEdit;
class TMemo;
class TMemoSortie;
class TNotebook;
class TPanel;
class TStaticText;
class TStringGrid;

// The per-user configuration folder ("…/Verbarium/", UTF-8, with a trailing separator);
// empty when the platform gives no usable folder, and then nothing is restored or saved.
extern std::string DossierAppData;

// The modules at their start state, as the program entry leaves them before the window exists.
void DemarreModules();

// Grid geometry in pixels: a cell's side, headers included, and a black panel's offset
// inside its cell (the panel leaves a strip of the cell uncovered on each side).
constexpr int Cote = 22;
constexpr int Shift = 2;

// The lines of a channel as memo lines (UTF-8 bytes to text).
QStringList VersLignes(const std::vector<std::string>& Lignes);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its layout, wires its events, then runs FormCreate.
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    // Left notebook: word search and crossword grid.
    TNotebook* Notebook1 = nullptr;
    QWidget* PageChercheMots = nullptr;
    QWidget* PageMotsCroises = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    TLabeledEdit* LabeledEditStock = nullptr;
    TLabeledEdit* LabeledEditNbreMaxMotsTrouves = nullptr;
    TLabel* LabelDicoActif = nullptr;
    TComboBox* ComboBoxDictionnaires = nullptr;
    TButton* ButtonChercheMots = nullptr;
    TMemoSortie* MemoResultat = nullptr;
    TLabel* LabelRetrait = nullptr;
    TButton* ButtonToutEffacer = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* ComboNbColonnes = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* ComboNbLignes = nullptr;
    TGroupBox* GroupBoxCasesNoires = nullptr;
    TButton* ButtonCaseBlanche = nullptr;
    TButton* ButtonCaseNoire = nullptr;
    TGroupBox* GroupBoxChercheMotsCroises = nullptr;
    TButton* ButtonChercheMotsHorizontal = nullptr;
    TButton* ButtonchecheMotsVertical = nullptr;
    TLabeledEdit* LabeledEditLigneCourante = nullptr;
    TLabeledEdit* LabeledEditColonneCourante = nullptr;
    TStringGrid* StringGridMotsCroises = nullptr;
    std::array<TPanel*, NbMaxCasesNoires + 1> PanelCaseNoire{};  // [1..65]; [0] unused

    // Right notebook: information pages, crossword help and proposals, statistics.
    TNotebook* Notebook2 = nullptr;
    QWidget* PageInstallation = nullptr;
    QWidget* PageDictionnaire = nullptr;
    QWidget* PagePropres = nullptr;
    QWidget* PageAide = nullptr;
    QWidget* PageExemples = nullptr;
    QWidget* Page1 = nullptr;
    QWidget* PageStatistiques = nullptr;
    QWidget* PageAPropos = nullptr;
    TMemo* MemoInstallation = nullptr;
    TMemo* MemoCommuns = nullptr;
    TMemo* MemoPropres = nullptr;
    TMemo* MemoAide = nullptr;
    TMemo* MemoExemples = nullptr;
    TMemo* MemoMotsCroisesAide = nullptr;
    TMemo* MemoOrientation = nullptr;
    TMemoSortie* MemoMotsCroisesSortie = nullptr;
    TStaticText* StaticTextStatistiques = nullptr;
    TStringGrid* StringGridStatistiques = nullptr;
    TMemo* MemoAPropos = nullptr;

    // Start-up and close.
    void FormCreate();
    void FormClose();
    void Notebook1PageChanged();
    void Notebook2ChangeBounds();
    void MemoAProposChange();

    // Word search.
    void ButtonChercheMotsClick();
    void ComboBoxDictionnairesChange();

    // Crossword grid.
    void StringGridMotsCroisesSelectCell(int aCol, int aRow);
    void StringGridMotsCroisesEditingDone();
    void ComboNbColonnesChange();
    void ComboNbLignesChange();
    void ButtonCaseNoireClick();
    void ButtonCaseBlancheClick();
    void ButtonToutEffacerClick();
    void ButtonChercheMotsHorizontalClick();
    void ButtonchecheMotsVerticalClick();
    void AfficheMotsCroises();
    void ChargeMotsCroises();
    void SauveMotsCroises();

    // Grid editing as constructors work: letters typed through the grid in the current
    // direction, every change one undoable step, the grid saved shortly after each change.
    QUndoStack* PileAnnulation = nullptr;
    QAction* ActionAnnuler = nullptr;
    QAction* ActionRetablir = nullptr;
    // The direction typing moves in: horizontal at start, then that of the last proposal
    // button, arrow key or space bar.
    bool SaisieHorizontale = true;
    // Delay between the last change and the save that follows it.
    static constexpr int DelaiSauvegardeMs = 1000;
    void StringGridMotsCroisesKeyDown(int& Key, Qt::KeyboardModifiers Modificateurs, const QString& Texte);
    // Runs Action on the core's grid state as one undoable step called Nom, then shows the grid.
    void ModifieGrille(const QString& Nom, const std::function<void()>& Action);
    // Puts the grid back to Etat (undo and redo): size lists, grid and panels follow.
    void RetablitGrille(const TEtatGrille& Etat);
    // "Vérifier la grille": the check's lines in the proposals memo, the faulty slots shaded
    // until the next change.
    void VerifieGrilleClick();
    // "Remplir la grille": the fill runs off the window's thread behind a progress dialog that
    // can cancel it; a fill is one undoable change, a failure says why in the proposals memo.
    void RemplitGrilleClick();
    // While a fill runs: its dialog (the cancel button stops it).
    QProgressDialog* DialogueRemplissage = nullptr;
    double DelaiRemplissageSecondes = 60;
    // A proposal chosen (double-click or Enter) is written into the slot it was proposed for,
    // when it fits that slot as the grid now stands.
    void MemoMotsCroisesSortieLineChosen(int Ligne);

    // The grid's context menu (a right click on the grid or on a black square), at a point
    // given in screen coordinates.
    void StringGridMotsCroisesContextPopup(const QPoint& PositionEcran);
    // The menu itself, built in this one place: every entry of the grid's menu is added here.
    QMenu* CreeMenuGrille(QWidget* Parent);
    // "Exporter la grille…" / "Exporter la solution…": asks for a file, writes the grid in the
    // format of its extension, and says why when it could not.
    void ExporteGrilleClick(bool Solution);
    // Asks where to export: the file name ("" when cancelled) and the filter the user chose.
    // A save dialog by default; tests put their own answer here.
    std::function<QString(const QString& Titre, QString* Filtre)> DemandeFichierExport;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreeControles();
    void BrancheEvenements();
    void RemplitStatistiques();
    // Shows the core's crossword state in the grid and the black panels.
    void MontreMotsCroises();
    void CreeEdition();
    // Black squares drawn black, the current slot lightly shaded in the typing direction.
    void MontreSaisie();
    // The selection moves Pas squares along the typing direction, unless a black square or
    // the edge is there.
    void AvanceSaisie(int Pas);

    QTimer* MinuterieSauvegarde = nullptr;
    // The slot the proposals shown were made for: its first square and direction; Longueur 0
    // when the proposals are for no slot.
    struct TFenteProposee {
        int Lig = 0;
        int Col = 0;
        bool Horizontale = true;
        int Longueur = 0;
    } FenteProposee;
    void RetientFenteProposee(bool Horizontale);

    // Slots the last check or fill found at fault, shaded until the grid changes.
    std::vector<TFente> FentesSignalees;
    QThread* TravailRemplissage = nullptr;
    std::atomic<bool> AnnulationRemplissage{false};
    TAvancement AvancementRemplissage;
    TRemplissage ResultatRemplissage;
    std::uint32_t GraineRemplissage = 1;
    void FinRemplissage();
    void ArreteRemplissage();
    void MontreLignesGrille(const QString& Titre, const std::vector<std::string>& Lignes);
};

}  // namespace verbarium
