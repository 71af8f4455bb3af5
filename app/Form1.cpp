// SPDX-License-Identifier: MPL-2.0
// The main window's start-up, close, notebook coupling and word search.
#include "app/Form1.h"

#include <QCloseEvent>
#include <QTimer>
#include <QDir>
#include <QStandardPaths>

#include "core/bd.h"
#include "core/canaux.h"
#include "lcl/controles.h"
#include "dico/chargement.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "core/recherche.h"
#include "core/statistiques.h"
#include "lcl/stringgrid.h"

namespace verbarium {


std::string DossierAppData;

namespace {

const QString CaptionRecherche = QStringLiteral("Recherche de mots");
const QString CaptionMotsCroises = QStringLiteral("Mots croisés");
const QString CaptionExemples = QStringLiteral("Exemples");
constexpr int DicoLesDeux = 2;

std::string_view Octets(const QByteArray& Texte) {
    return {Texte.constData(), static_cast<std::size_t>(Texte.size())};
}

}  // namespace

void DemarreModules() {
    DemarreDictionnaires();
    DossierAppData.clear();
}

QStringList VersLignes(const std::vector<std::string>& Lignes) {
    QStringList Resultat;
    Resultat.reserve(static_cast<qsizetype>(Lignes.size()));
    for (const std::string& Ligne : Lignes)
        Resultat << QString::fromStdString(Ligne);
    return Resultat;
}

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    CreeControles();
    BrancheEvenements();
    CreeEdition();
    FormCreate();
}

// Destroying the controls may still end an open edit or turn a page: no handler may run
// on a window that is half gone.
TForm1::~TForm1() {
    ArreteRemplissage();
    for (QObject* Controle : findChildren<QObject*>())
        disconnect(Controle, nullptr, this, nullptr);
}

void TForm1::FormCreate() {
    // The per-user data folder, named after the program itself; without an absolute
    // location nothing is restored or saved rather than written somewhere unexpected.
    DossierAppData.clear();
    const QString Base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!Base.isEmpty() && QDir::isAbsolutePath(Base)) {
        const QString Dossier = QDir(Base).filePath(QStringLiteral("Verbarium")) + QLatin1Char('/');
        QDir().mkpath(Dossier);
        DossierAppData = Dossier.toStdString();
    }

    DicoItemIndex = ComboBoxDictionnaires->ItemIndex();

    Notebook1->SetActivePage(CaptionRecherche);
    Notebook2->SetActivePage(CaptionExemples);

    MemoResultat->AppendLines(VersLignes(ChargeDictionnaires()));

    RemplitStatistiques();

    ChargeMotsCroises();
    AfficheMotsCroises();
}

void TForm1::RemplitStatistiques() {
    const TStatistiques Table = Statistiques();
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
    MinuterieSauvegarde->stop();
    SauveMotsCroises();
}

// The left notebook's page chooses the right one's.
void TForm1::Notebook1PageChanged() {
    const QString Page = Notebook1->ActivePage();
    if (Page == CaptionRecherche) {
        Notebook2->SetActivePage(CaptionExemples);
    } else if (Page == CaptionMotsCroises) {
        ComboBoxDictionnaires->SetItemIndex(DicoLesDeux);
        DicoItemIndex = DicoLesDeux;
        Notebook2->SetActivePage(CaptionMotsCroises);
    }
}

void TForm1::Notebook2ChangeBounds() {}

void TForm1::MemoAProposChange() {}

void TForm1::ButtonChercheMotsClick() {
    const QByteArray Filtre = LabeledEdit1->text().toUtf8();
    const QByteArray Lettres = LabeledEditStock->text().toUtf8();
    const QByteArray Maximum = LabeledEditNbreMaxMotsTrouves->text().toUtf8();
    ChercheMots(Octets(Filtre), Octets(Lettres), Octets(Maximum), LabeledEditNbreMaxMotsTrouves->Tag());
    MemoResultat->SetLines(VersLignes(LignesCanal(CanalMemoResultat)));
}

void TForm1::ComboBoxDictionnairesChange() {
    DicoItemIndex = ComboBoxDictionnaires->ItemIndex();
}

}  // namespace verbarium
