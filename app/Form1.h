// SPDX-License-Identifier: MPL-2.0
// The main window: its controls, the handlers of its events, start-up and close. The crossword
// it edits is a DocumentGrille; the lists it searches are a TLexique it owns.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/DocumentGrille.h"
#include "app/FichiersDocument.h"
#include "core/grille.h"
#include "core/indexmots.h"
#include "core/notesutilisateur.h"
#include "core/propositions.h"
#include "core/recherche.h"
#include "core/autremot.h"
#include "core/remplissage.h"
#include "core/verification.h"
#include "core/statistiques.h"
#include "dico/chargement.h"
#include "dico/lexique.h"

class QAction;
class QDialog;
class QUndoStack;
class QMenu;
class QProgressDialog;
class QPrinter;

namespace verbarium {

class FenetreDefinitions;
class TControleurRemplissage;
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TLabeledEdit;
class TMemo;
class TMemoSortie;
class TNotebook;
class TPageRecherche;
class TStaticText;
class TModeleGrille;
class TStringGrid;
class TVueGrille;

// Grid geometry in pixels: a cell's side, headers included, and where black is painted over a
// black square: Cote - Shift pixels from its corner, Shift from the grid's own corner past its
// frame, leaving a strip of the cell's colour on its right and bottom.
constexpr int Cote = 22;
constexpr int Shift = 2;

// Lines of the core as memo lines (UTF-8 bytes to text).
QStringList VersLignes(const std::vector<std::string>& Lignes);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its layout, wires its events, then runs FormCreate, which loads
    // the lists as Options say (where the program lies).
    explicit TForm1(const TOptionsChargement& Options = {}, QWidget* Parent = nullptr);
    ~TForm1() override;

    // Left notebook: word search and crossword grid.
    TNotebook* Notebook1 = nullptr;
    QWidget* PageChercheMots = nullptr;
    QWidget* PageMotsCroises = nullptr;
    // The result memo: the search page's lines, and the loading's messages after them.
    TMemoSortie* MemoResultat = nullptr;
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
    TVueGrille* StringGridMotsCroises = nullptr;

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

    // Word search.
    void ButtonChercheMotsClick();
    void ComboBoxDictionnairesChange();

    // Crossword grid: each handler asks the document, which holds the grid.
    void StringGridMotsCroisesSelectCell(int aCol, int aRow);
    void StringGridMotsCroisesEditingDone();
    void StringGridMotsCroisesKeyDown(int& Key, Qt::KeyboardModifiers Modificateurs, const QString& Texte);
    void ComboNbColonnesChange();
    void ComboNbLignesChange();
    void ButtonCaseNoireClick();
    void ButtonCaseBlancheClick();
    void ButtonToutEffacerClick();
    void ButtonChercheMotsHorizontalClick();
    void ButtonchecheMotsVerticalClick();
    // The document opens the crossword saved in the data folder (a fresh grid without one).
    void ChargeMotsCroises();
    // The document writes its grid now.
    void SauveMotsCroises();

    // Undo and redo of the document's edits: its stack, and the crossword pages' actions.
    QUndoStack* PileAnnulation = nullptr;
    QAction* ActionAnnuler = nullptr;
    QAction* ActionRetablir = nullptr;
    // "Mot horizontal" and "Mot vertical" by key, on the crossword pages (their buttons' tooltips
    // name the keys).
    QAction* ActionMotHorizontal = nullptr;
    QAction* ActionMotVertical = nullptr;
    // Ctrl+Entrée on the crossword pages while the Définitions window is open: the current
    // slot of the grid takes the window's highlighted offer, so the grid keeps the focus.
    QAction* ActionPrendreDefinition = nullptr;
    static constexpr int DelaiSauvegardeMs = DocumentGrille::DelaiSauvegardeMs;

    // "Vérifier la grille": the check's lines in the proposals memo, the faulty slots shaded
    // and the forced letters drawn in grey in their empty squares, until the next change.
    void VerifieGrilleClick();
    // "Statistiques de la grille": the grid's statistics in the proposals memo.
    void StatistiquesGrilleClick();
    // "Remplir la grille": the fill runs off the window's thread over a copy of the grid,
    // behind a progress dialog that can cancel it; a fill is one undoable change, a failure
    // says why in the proposals memo.
    void RemplitGrilleClick();
    // The squares selected in the grid (drag, Shift+arrows), row after row of the area, non-zero
    // where selected; all zero when none is.
    std::vector<char> RegionSelectionnee() const;
    // "Remplir la sélection": only the slots through the selection are refilled, every other
    // letter kept, away from what the selection held; one undoable change.
    void RemplitSelectionClick();
    // "Vider la sélection": the selection's letters erased, as one step.
    void VideSelectionClick();
    // "Autre remplissage": the last fill done again from the grid it was given, differing from
    // it in at least half of the entries it chose when the grid allows (one undoable change).
    void AutreRemplissageClick();
    // While a check, a fill or "Autre mot ici" runs: its dialog (the cancel button stops it).
    QProgressDialog* DialogueRemplissage() const;
    double DelaiRemplissageSecondes = 60;
    // The lowest note of a word the fill places.
    std::uint8_t NoteMinRemplissage = NoteMinDefaut;
    // Common nouns only, else at most this percentage of proper nouns among the entries a fill
    // chooses.
    bool CommunsSeulsRemplissage = false;
    std::int32_t PropresMaxRemplissage = PropresMaxDefaut;
    // How "Case noire" and "Case blanche" mirror the square they change.
    TSymetrie SymetrieCasesNoires = TSymetrie::Aucune;
    void FixeSymetrie(TSymetrie Symetrie);
    // "Effacer les lettres": the letters go, the black squares stay, as one step.
    void EffacerLettresClick();
    // "Modèles…": a list of the shipped layouts; the one chosen replaces the grid (the old one is
    // kept in "Grilles précédentes") as one step, and its symmetry becomes the grid's. Open while
    // shown, so a test can choose.
    void ModelesClick();
    QDialog* DialogueModeles = nullptr;
    // The options above, the proposals' order and notes, written to the settings file.
    void SauveReglages();
    // The fill's options as the window's choices make them.
    TOptionsRemplissage OptionsRemplissage() const;
    // "Options du remplissage…": a small dialog for the minimum note and the time limit of the
    // fills that follow; open while shown, so a test can fill it in.
    void OptionsRemplissageClick();
    QDialog* DialogueOptionsRemplissage = nullptr;
    // "Autre mot ici" (Ctrl+R): the current slot (in the typing direction, else the other) gets
    // the best noted other word that leaves the grid fillable, crossings re-filled where needed
    // but never over the maker's letters; one undoable change, said in the proposals memo.
    void AutreMotClick();
    QAction* ActionAutreMot = nullptr;
    // "Mots fléchés…" (Ctrl+M): the arrow-word window, one per main window.
    void MotsFlechesClick();
    QAction* ActionMotsFleches = nullptr;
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

    // The crossword as a document of its own (Form1Document.cpp). "Nouvelle grille": a white and
    // empty grid of the current size, without texts, as one undoable step.
    void NouvelleGrilleClick();
    // "Ouvrir…": asks for an .ipuz or .txt file and opens it.
    void OuvrirClick();
    // Opens Chemin in place of the working grid, as one undoable step (also the program's
    // command line); says why when it cannot, and what was left out of an ipuz file. False when
    // nothing was opened.
    bool OuvreFichier(const QString& Chemin);
    // "Enregistrer sous…": a copy of the crossword in an .ipuz file (with its texts) or a .txt
    // one (the grid alone, after a warning when there are texts). The working grid stays.
    void EnregistrerSousClick();
    // "Enregistrer" (Ctrl+S): the crossword written to its own file (the one last opened or
    // saved), "Enregistrer sous…" when it has none.
    void EnregistrerClick();
    // The crossword's own file, empty when none; whether it differs from what that file holds.
    const QString& CheminDocument() const { return m_cheminDocument; }
    bool DocumentModifie() const;
    // The user's files in the data folder: previous grids, recent files, the settings.
    TFichiersDocument& Fichiers() { return m_fichiers; }
    // "Imprimer…": the printed page through Qt's print dialog, after AvertitDefinitions.
    void ImprimerClick();
    // Before a page is printed or exported: when definitions are missing or à revoir, says how
    // many and offers to go on or to show them (the Définitions window on the first one). True
    // to go on.
    bool AvertitDefinitions();
    // Where the archive of definitions is kept; empty without a data folder.
    std::string CheminMesDefinitions() const;
    // Sets up the printer as the print dialog would; true to print. The dialog by default,
    // tests put their own answer here.
    std::function<bool(QPrinter& Imprimante)> DemandeImpression;
    // "Définitions…": shows the definitions window (built on first use), following the current slot.
    void DefinitionsClick();
    // ActionPrendreDefinition: false when the window is closed or offers nothing for the slot.
    bool PrendreDefinitionClick();
    // "Aide…": shows the help window.
    void AideClick();
    // Ask which file to open ("" when cancelled) and where to save a copy; file dialogs by
    // default, tests put their own answers here.
    std::function<QString(const QString& Titre)> DemandeFichierOuverture;
    std::function<QString(const QString& Titre, QString* Filtre)> DemandeFichierEnregistrement;
    QAction* ActionNouvelleGrille = nullptr;
    QAction* ActionOuvrir = nullptr;
    QAction* ActionEnregistrerSous = nullptr;
    QAction* ActionEnregistrer = nullptr;
    QAction* ActionDefinitions = nullptr;
    QAction* ActionImprimer = nullptr;
    QAction* ActionAide = nullptr;
    QAction* ActionQuitter = nullptr;
    // Built on first use; null before.
    FenetreDefinitions* Definitions = nullptr;
    QWidget* FenetreAide = nullptr;

    // The crossword the window edits, and the lists it searches (loaded by FormCreate).
    DocumentGrille& Document() const { return *m_document; }
    const TLexique& Lexique() const { return m_lexique; }
    // The per-user configuration folder ("…/Verbarium/", UTF-8, with a trailing separator);
    // empty when the platform gives no usable folder, and then nothing is restored or saved.
    const std::string& DossierAppData() const { return m_dossierAppData; }

    // The user's own notes, read at start-up from "Mes mots.txt" in that folder; the check and
    // the fill take them.
    const TNotesUtilisateur& NotesUtilisateur() const { return m_notesUtilisateur; }
    // Where they are kept; empty without a data folder.
    std::string CheminMesMots() const;
    static std::string DossierDonneesUtilisateur();
    // Reads Mes mots.txt, whose new words the tables take in.
    void LitNotesUtilisateur();
    TOptionsChargement OptionsTables() const;
    // The word of line Ligne (from 0) of a result memo, if that line shows one.
    std::optional<std::string> MotDeLigneMemo(const TMemoSortie* Memo, int Ligne) const;
    // The entries a result memo's context menu adds for line Ligne: "Noter ce mot…" and "Ne plus
    // proposer ce mot", disabled off a word.
    void CompleteMenuMemo(TMemoSortie* Memo, QMenu* Menu, int Ligne);
    void QuitterClick() { close(); }
    // The proposals' order (nothing: the lists' own, common nouns first) and their notes (the
    // proposals memo's menu); the proposals shown again; both kept in the settings file.
    void FixeOrdrePropositions(std::optional<TOrdre> Ordre);
    void FixeNotesPropositions(bool AvecNotes);
    void CompleteMenuPropositions(QMenu* Menu);
    // "Noter ce mot…": asks for a note from 0 to 100, the word's current one proposed.
    void NoteMotClick(const std::string& Mot);
    // Notes Mot in "Mes mots.txt" (replaced in one step, every other line kept) and in memory;
    // a file that cannot be read or written is said, and the old one stays.
    void FixeNoteMot(const std::string& Mot, std::uint8_t Note);

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreeControles();
    void BrancheEvenements();
    void CreeEdition();
    void CreeActionsDocument();
    // The grid about to be replaced (new, opened, "Tout effacer") kept in "Grilles précédentes".
    void GardePrecedente();
    // The crossword's own file becomes Chemin, holding Contenu (nothing: unknown).
    void FixeDocument(const QString& Chemin, std::optional<TDocumentMotsCroises> Contenu);
    // Writes the crossword to Chemin in the format its extension names; false, said, on failure
    // or when the user declines the warning of a text file.
    bool EcritDocument(const QString& Chemin);
    // The window's title: the crossword's file name, marked while it has unsaved changes.
    void MontreTitre();
    void CompleteMenuFichiers(QMenu* Menu);
    // The grid menu's entries for its black squares and letters (Form1Retouches.cpp).
    void CompleteMenuRetouches(QMenu* Menu);
    void RemplitStatistiques();
    // The document's grid changed: size lists, grid and shading follow it.
    void DocumentChange();
    // The grid control shows the document's grid, at its size.
    void MontreMotsCroises();
    // The grid shows the current slot lightly shaded in the typing direction, the check's
    // marks and forced letters; the tooltip says the direction.
    void MontreSaisie();
    // The selection moves Pas squares along the typing direction, unless a black square or
    // the edge is there.
    void AvanceSaisie(int Pas);
    // "*" or "." typed: the current square turns black or white as the two buttons do, then the
    // selection moves on as after a letter; nothing moves when nothing changed.
    void BasculeCaseCourante();
    // Proposals for the slot through the current square, shown on the right-hand page.
    // Of a full slot: the words that could replace it, its crossings kept. In the order chosen,
    // with their notes when asked (Form1Propositions.cpp).
    void MontrePropositions(bool Horizontal);
    void MontreLignesGrille(const QString& Titre, const std::vector<std::string>& Lignes);
    // The same lines about the change just pushed on the undo stack: they go when that change
    // is undone or another grid is opened.
    void MontreLignesChangement(const QString& Titre, const std::vector<std::string>& Lignes);
    void OublieLignesChangement();
    // What the grid's jobs found, back on the window's thread.
    void FinVerification(const TVerification& Verification);
    void FinRemplissage(bool Annule, const TRemplissage& Remplissage);
    void FinAutreMot(bool Annule, const TAutreMot& Resultat);
    void ArreteRemplissage();

    TOptionsChargement m_optionsChargement;
    TLexique m_lexique;
    // The lists being loaded, from the constructor's start to FormCreate.
    std::future<TLexique> m_chargement;
    TNotesUtilisateur m_notesUtilisateur;
    std::vector<std::string> m_messagesNotesUtilisateur;
    std::string m_dossierAppData;
    // When the window was made, at the program's start: the save's temporary files older than
    // this are left-overs.
    std::filesystem::file_time_type m_debut = std::filesystem::file_time_type::clock::now();
    DocumentGrille* m_document = nullptr;
    TFichiersDocument m_fichiers{std::string()};
    QString m_cheminDocument;
    std::optional<TDocumentMotsCroises> m_enregistre;
    // The page "Recherche de mots": its request, order and points, and its lines' words.
    TPageRecherche* m_recherche = nullptr;
    // The proposals shown, kept to place the one chosen; nothing when the memo shows none.
    std::optional<TPropositions> m_propositions;
    // The proposals are for a full slot: the one chosen replaces its word.
    bool m_propositionsRemplacent = false;
    // The word each line of the proposals memo shows (empty for other lines).
    std::vector<std::string> m_motsPropositions;
    // The proposals' order (nothing: the tables') and whether they show their notes.
    std::optional<TOrdre> m_ordrePropositions;
    bool m_notesPropositions = false;
    // What the crossword grid shows: the document, and the marks of the last check or fill
    // until the grid changes.
    TModeleGrille* m_modeleGrille = nullptr;

    // The check, the fill and "Autre mot ici" off the window's thread.
    TControleurRemplissage* m_controleur = nullptr;
    std::uint32_t m_graineRemplissage = 1;
    // The grid the last fill was given and what it made (its region, when it had one): what
    // "Autre remplissage" starts from and moves away from.
    std::optional<TGrille> m_avantRemplissage;
    std::optional<TGrille> m_dernierRemplissage;
    std::optional<TGrille> m_precedentRemplissage;  // the fill before the last
    std::vector<char> m_regionRemplissage;
    void LanceRemplissage(const TGrille& Grille, const std::optional<TGrille>& AEviter, std::vector<char> Region);
    // The undo stack's index just after the change the proposals memo speaks of; -1 when it
    // speaks of none.
    int m_etapeMessage = -1;
};

}  // namespace verbarium
