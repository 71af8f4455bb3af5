// SPDX-License-Identifier: MPL-2.0
// The word search page over the core's search and its formatter.
#include "app/PageRecherche.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <array>
#include <utility>

#include "core/cacheanalyses.h"
#include "core/notesutilisateur.h"
#include "dico/lexique.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"

namespace verbarium {

namespace {

// What each item of the dictionary list searches, in the list's order (Form1Layout.cpp).
constexpr std::array<TChoixDico, 3> ChoixDeLaListe{TChoixDico::Communs, TChoixDico::Propres, TChoixDico::Tous};
constexpr int IndexLesDeux = 2;  // the dictionary list's item for both lists

// The choice of the list's item Index; nothing off its items (-1 before it is filled), which
// searches nothing.
std::optional<TChoixDico> ChoixDeLItem(int Index) {
    if (Index < 0 || Index >= static_cast<int>(ChoixDeLaListe.size())) return std::nullopt;
    return ChoixDeLaListe[static_cast<std::size_t>(Index)];
}

}  // namespace

TPageRecherche::TPageRecherche(const TControles& Controles, const TLexique& Lexique, const TNotesUtilisateur& Notes,
                               QObject* Parent)
    : QObject(Parent), m_controles(Controles), m_lexique(Lexique), m_notes(Notes) {
    m_choixDico = ChoixDeLItem(m_controles.Dictionnaires->ItemIndex());
    connect(m_controles.Cherche, &TButton::clicked, this, &TPageRecherche::Cherche);
    // "Cherche les mots" is the page's default button: Enter in any of its fields searches.
    for (TLabeledEdit* Champ : {m_controles.Filtre, m_controles.Lettres, m_controles.Max})
        connect(Champ, &TLabeledEdit::returnPressed, m_controles.Cherche, &TButton::click);
    connect(m_controles.Dictionnaires, &TComboBox::OnChange, this, &TPageRecherche::DictionnaireChange);
}

void TPageRecherche::Cherche() {
    TRequeteRecherche Requete;
    Requete.Filtre = m_controles.Filtre->text().toStdString();
    Requete.Lettres = m_controles.Lettres->text().toStdString();
    Requete.Max = m_controles.Max->text().toStdString();
    Requete.MaxDefaut = m_controles.Max->Tag();
    Requete.Choix = m_choixDico;
    m_requete = Requete;
    Montre();
}

void TPageRecherche::DictionnaireChange() { m_choixDico = ChoixDeLItem(m_controles.Dictionnaires->ItemIndex()); }

void TPageRecherche::ChoisitLesDeuxListes() {
    m_controles.Dictionnaires->SetItemIndex(IndexLesDeux);
    m_choixDico = ChoixDeLItem(IndexLesDeux);
}

void TPageRecherche::Montre() {
    if (!m_requete) return;
    m_requete->Ordre = m_ordre;
    m_requete->AvecPoints = m_avecPoints;
    m_requete->Notes = &m_notes;
    TLignesResultat Lignes = LignesEtMotsRecherche(ChercheMots(m_lexique, *m_requete));
    // UTF-8 lines as the formatter gives them: no string is made per line before the paint.
    m_controles.Resultat->SetLines(Lignes.Lignes);
    m_mots = std::move(Lignes.Mots);
}

void TPageRecherche::FixeOrdre(TOrdre Ordre) {
    m_ordre = Ordre;
    // The extensions have no order of their own: a chosen order is the fields' search's.
    if (m_requete && !m_requete->Rallonges.empty()) {
        m_requete->Rallonges.clear();
        m_requete->Filtre = m_controles.Filtre->text().toStdString();
    }
    Montre();
}

void TPageRecherche::FixePoints(bool AvecPoints) {
    m_avecPoints = AvecPoints;
    Montre();
}

void TPageRecherche::CompleteMenu(QMenu* Menu) {
    Menu->addSeparator();
    QMenu* Tri = Menu->addMenu(QStringLiteral("Trier par"));
    Tri->setObjectName(QStringLiteral("MenuTrierPar"));
    auto* Groupe = new QActionGroup(Tri);
    const std::array<std::pair<const char*, TOrdre>, 7> Ordres{{{"longueur", TOrdre::Longueur},
                                                                {"plus longs d'abord", TOrdre::Longs},
                                                                {"points", TOrdre::Points},
                                                                {"note", TOrdre::Note},
                                                                {"ordre alphabétique", TOrdre::Alpha},
                                                                {"tirage + 1", TOrdre::Plus1},
                                                                {"probabilité", TOrdre::Probabilite}}};
    for (const auto& [Texte, Ordre] : Ordres) {
        QAction* A = Tri->addAction(QString::fromUtf8(Texte));
        A->setCheckable(true);
        A->setChecked(Ordre == m_ordre);
        Groupe->addAction(A);
        connect(A, &QAction::triggered, this, [this, O = Ordre] { FixeOrdre(O); });
    }
    QAction* Points = Menu->addAction(QStringLiteral("Afficher les points"));
    Points->setObjectName(QStringLiteral("ActionAfficherPoints"));
    Points->setCheckable(true);
    Points->setChecked(m_avecPoints);
    connect(Points, &QAction::toggled, this, [this](bool Coche) { FixePoints(Coche); });
}

void TPageRecherche::CompleteMenuMot(QMenu* Menu, const std::optional<std::string>& Mot) {
    Menu->addSeparator();
    const std::array<std::pair<const char*, void (TPageRecherche::*)(const std::string&)>, 3> Entrees{
        {{"Analyse du mot", &TPageRecherche::AnalyseMot},
         {"Conjugaison", &TPageRecherche::ConjugueMot},
         {"Rallonges", &TPageRecherche::RallongesDe}}};
    for (const auto& [Texte, Fonction] : Entrees) {
        QAction* A = Menu->addAction(QString::fromUtf8(Texte));
        A->setEnabled(Mot.has_value());
        if (Mot) connect(A, &QAction::triggered, this, [this, F = Fonction, M = *Mot] { (this->*F)(M); });
    }
}

const TAnalyses* TPageRecherche::Analyses() {
    if (m_analyses) return &*m_analyses;
    std::string Message;
    m_analyses = ChargeAnalysesEnCache(QCoreApplication::applicationDirPath().toStdString(), Message);
    if (!m_analyses) {
        // Tried again at the next use: the file may be put in place meanwhile.
        m_controles.Resultat->SetLines(std::vector<std::string>{Message});
        m_mots.assign(1, std::string());
        return nullptr;
    }
    return &*m_analyses;
}

void TPageRecherche::MontreLignesDe(const std::string& Mot, std::vector<std::string> Lignes) {
    if (Lignes.empty()) Lignes.push_back(Mot + " : aucune analyse du dictionnaire pour ce mot");
    // Each line keeps its word, so that its menu analyses or conjugates it again.
    m_mots.assign(Lignes.size(), Mot);
    m_controles.Resultat->SetLines(Lignes);
}

void TPageRecherche::AnalyseMot(const std::string& Mot) {
    if (const TAnalyses* A = Analyses()) MontreLignesDe(Mot, LignesAnalyse(*A, Mot));
}

void TPageRecherche::ConjugueMot(const std::string& Mot) {
    if (const TAnalyses* A = Analyses()) MontreLignesDe(Mot, LignesConjugaison(*A, Mot));
}

void TPageRecherche::RallongesDe(const std::string& Mot) {
    if (!m_requete) {
        m_requete = TRequeteRecherche{};
        m_requete->Choix = m_choixDico;
    }
    // Every word that contains it, whatever the rack.
    m_requete->Lettres.assign(1, '*');
    m_requete->Max = m_controles.Max->text().toStdString();
    m_requete->MaxDefaut = m_controles.Max->Tag();
    m_requete->Rallonges = Mot;
    Montre();
}

std::optional<std::string> TPageRecherche::MotDeLigne(int Ligne) const {
    if (Ligne < 0 || static_cast<std::size_t>(Ligne) >= m_mots.size()) return std::nullopt;
    const std::string& Mot = m_mots[static_cast<std::size_t>(Ligne)];
    if (Mot.empty()) return std::nullopt;
    return Mot;
}

}  // namespace verbarium
