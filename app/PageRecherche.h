// SPDX-License-Identifier: MPL-2.0
// The page "Recherche de mots": its request read from its fields, the lists its drop-down
// chooses, the order and points of its result memo's menu, and the word each result line shows.
// The window lays its controls out and hands them over; the page wires them to itself.
#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

#include "core/analyses.h"
#include "core/recherche.h"

class QMenu;

namespace verbarium {

class TButton;
class TComboBox;
class TLabeledEdit;
class TLexique;
class TMemoSortie;
class TNotesUtilisateur;

class TPageRecherche : public QObject {
    Q_OBJECT
public:
    // The page's controls, as the window's layout makes them.
    struct TControles {
        TLabeledEdit* Filtre = nullptr;
        TLabeledEdit* Lettres = nullptr;
        TLabeledEdit* Max = nullptr;
        TComboBox* Dictionnaires = nullptr;
        TButton* Cherche = nullptr;
        TMemoSortie* Resultat = nullptr;
    };

    // Lexique and Notes are the window's, read at each search (the lists arrive after the page
    // is made).
    TPageRecherche(const TControles& Controles, const TLexique& Lexique, const TNotesUtilisateur& Notes,
                   QObject* Parent);

    // "Cherche les mots": the fields' request, its lines in the result memo.
    void Cherche();
    // The drop-down's item chooses the lists searched.
    void DictionnaireChange();
    // Both lists, as the crossword page wants them.
    void ChoisitLesDeuxListes();
    // The result memo's order and points; the last search is shown again in the new order.
    void FixeOrdre(TOrdre Ordre);
    void FixePoints(bool AvecPoints);
    // "Trier par" and "Afficher les points", added to the result memo's context menu.
    void CompleteMenu(QMenu* Menu);
    // "Analyse du mot", "Conjugaison" and "Rallonges" for the word of a line of either result
    // list (nothing but disabled entries without one).
    void CompleteMenuMot(QMenu* Menu, const std::optional<std::string>& Mot);
    // Their lines in the result memo: one per reading, the forms of its lemmas, its extensions.
    void AnalyseMot(const std::string& Mot);
    void ConjugueMot(const std::string& Mot);
    void RallongesDe(const std::string& Mot);
    // The word of the result memo's line Ligne (from 0), if that line shows one.
    std::optional<std::string> MotDeLigne(int Ligne) const;

private:
    void Montre();
    // The readings file, read on first use (not at start-up); nothing, with the message shown,
    // when it cannot be read.
    const TAnalyses* Analyses();
    void MontreLignesDe(const std::string& Mot, std::vector<std::string> Lignes);

    TControles m_controles;
    const TLexique& m_lexique;
    const TNotesUtilisateur& m_notes;
    // The lists the search scans, as the drop-down chooses them.
    std::optional<TChoixDico> m_choixDico;
    // The search whose lines the memo shows, to show it again in another order.
    std::optional<TRequeteRecherche> m_requete;
    TOrdre m_ordre = TOrdre::Longueur;
    bool m_avecPoints = false;
    std::optional<TAnalyses> m_analyses;
    // The word each line of the memo shows (empty for other lines).
    std::vector<std::string> m_mots;
};

}  // namespace verbarium
