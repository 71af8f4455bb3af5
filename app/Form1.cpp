// SPDX-License-Identifier: MPL-2.0
// The main window's start-up, close, notebook coupling and word search.
#include "app/Form1.h"

#include <QCloseEvent>
#include <QDir>
#include <QStandardPaths>

#include <future>
#include <utility>

#include "export/exporte.h"
#include "app/PageRecherche.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

namespace verbarium {

namespace {

const QString CaptionRecherche = QStringLiteral("Recherche de mots");
const QString CaptionMotsCroises = QStringLiteral("Mots croisés");
const QString CaptionExemples = QStringLiteral("Exemples");
}  // namespace

QStringList VersLignes(const std::vector<std::string>& Lignes) {
    QStringList Resultat;
    Resultat.reserve(static_cast<qsizetype>(Lignes.size()));
    for (const std::string& Ligne : Lignes) Resultat << QString::fromStdString(Ligne);
    return Resultat;
}

TForm1::TForm1(const TOptionsChargement& Options, QWidget* Parent) : QWidget(Parent), m_optionsChargement(Options) {
    // The lists load while the controls are built: reading them is most of the start-up. The
    // user's own notes are read first, as their new words join the tables.
    m_dossierAppData = DossierDonneesUtilisateur();
    LitNotesUtilisateur();
    m_chargement = std::async(std::launch::async, [Options = OptionsTables()] { return ChargeLexique(Options); });
    m_document = new DocumentGrille(this);
    CreeControles();
    BrancheEvenements();
    CreeEdition();
    CreeActionsDocument();
    FormCreate();
}

// Destroying the controls may still end an open edit or turn a page: no handler may run
// on a window that is half gone.
TForm1::~TForm1() {
    ArreteRemplissage();
    delete m_recherche;
    m_recherche = nullptr;
    for (QObject* Controle : findChildren<QObject*>()) disconnect(Controle, nullptr, this, nullptr);
}

// The per-user data folder, named after the program itself and created; empty without an absolute
// location, so that nothing is restored or saved rather than written somewhere unexpected.
std::string TForm1::DossierDonneesUtilisateur() {
    const QString Base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (Base.isEmpty() || !QDir::isAbsolutePath(Base)) return {};
    const QString Dossier = QDir(Base).filePath(QStringLiteral("Verbarium")) + QLatin1Char('/');
    QDir().mkpath(Dossier);
    return Dossier.toStdString();
}

void TForm1::LitNotesUtilisateur() {
    TLectureNotesUtilisateur Lecture;
    if (const std::string Chemin = CheminMesMots(); !Chemin.empty()) Lecture = LitFichierNotesUtilisateur(Chemin);
    m_notesUtilisateur = std::move(Lecture.Notes);
    m_messagesNotesUtilisateur = std::move(Lecture.Messages);
}

TOptionsChargement TForm1::OptionsTables() const {
    TOptionsChargement Options = m_optionsChargement;
    Options.MotsUtilisateur = MotsPourTables(m_notesUtilisateur);
    return Options;
}

void TForm1::FormCreate() {
    m_dossierAppData = DossierDonneesUtilisateur();

    Notebook1->SetActivePage(CaptionRecherche);
    Notebook2->SetActivePage(CaptionExemples);

    if (!m_chargement.valid()) {
        LitNotesUtilisateur();
        m_chargement =
            std::async(std::launch::deferred, [Options = OptionsTables()] { return ChargeLexique(Options); });
    }
    m_lexique = m_chargement.get();
    // What is wrong with the user's own notes is said after the loading messages.
    MemoResultat->AppendLines(VersLignes(m_lexique.Messages()));
    MemoResultat->AppendLines(VersLignes(m_messagesNotesUtilisateur));

    RemplitStatistiques();

    m_fichiers = TFichiersDocument(m_dossierAppData);
    const TReglages Reglages = m_fichiers.Reglages();
    NoteMinRemplissage = Reglages.NoteMin;
    DelaiRemplissageSecondes = Reglages.DelaiSecondes;
    CommunsSeulsRemplissage = Reglages.CommunsSeuls;
    PropresMaxRemplissage = Reglages.PropresMax;
    SymetrieCasesNoires = Reglages.Symetrie;
    m_ordrePropositions = Reglages.OrdrePropositions;
    m_notesPropositions = Reglages.NotesPropositions;
    ChargeMotsCroises();
    // The file the crossword came from or went to last time, and whether it still holds it.
    const QString Chemin = m_fichiers.CheminDocument();
    std::optional<TDocumentMotsCroises> Contenu;
    if (!Chemin.isEmpty()) {
        TLectureIpuz Lu = LitDocument(Chemin);
        if (Lu.Document) Contenu = std::move(*Lu.Document);
    }
    m_cheminDocument = Chemin;
    m_enregistre = std::move(Contenu);
    MontreTitre();
}

void TForm1::SauveReglages() {
    TReglages R;
    R.NoteMin = NoteMinRemplissage;
    R.DelaiSecondes = DelaiRemplissageSecondes;
    R.CommunsSeuls = CommunsSeulsRemplissage;
    R.PropresMax = PropresMaxRemplissage;
    R.Symetrie = SymetrieCasesNoires;
    R.OrdrePropositions = m_ordrePropositions;
    R.NotesPropositions = m_notesPropositions;
    m_fichiers.FixeReglages(R);
}

void TForm1::RemplitStatistiques() {
    const TStatistiques Table = Statistiques(m_lexique);
    for (int Row = 0; Row < NbLigStatistiques; ++Row)
        for (int Col = 0; Col < NbColStatistiques; ++Col)
            StringGridStatistiques->SetCells(
                Col, Row, QString::fromStdString(Table[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Col)]));
}

void TForm1::closeEvent(QCloseEvent* Event) {
    FormClose();
    QWidget::closeEvent(Event);
}

void TForm1::FormClose() {
    // A letter still in the cell's editor belongs to the grid that is saved.
    StringGridMotsCroises->CommitEdit();
    ArreteRemplissage();
    SauveMotsCroises();
}

// The left notebook's page chooses the right one's.
void TForm1::Notebook1PageChanged() {
    const QString Page = Notebook1->ActivePage();
    if (Page == CaptionRecherche) {
        Notebook2->SetActivePage(CaptionExemples);
    } else if (Page == CaptionMotsCroises) {
        m_recherche->ChoisitLesDeuxListes();
        Notebook2->SetActivePage(CaptionMotsCroises);
        // Typing and the grid's shortcuts go to the grid at once, whatever had the focus.
        StringGridMotsCroises->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::ButtonChercheMotsClick() { m_recherche->Cherche(); }

void TForm1::ComboBoxDictionnairesChange() { m_recherche->DictionnaireChange(); }

}  // namespace verbarium
