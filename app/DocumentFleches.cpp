// SPDX-License-Identifier: MPL-2.0
// The arrow-word document: edits as whole-grid steps on the undo stack, and its delayed,
// atomic autosave through the arrow-word file.
#include "app/DocumentFleches.h"

#include <QTimer>
#include <QUndoStack>

#include <algorithm>

#include "core/dispositionfleches.h"

namespace verbarium {

// One edit, kept as the grid before and after it: the grid is small, and every kind of edit
// then undoes the same way.
class DocumentFleches::TModification : public QUndoCommand {
public:
    TModification(DocumentFleches& Document, const QString& Nom, TGrilleFleches Avant, TGrilleFleches Apres)
        : QUndoCommand(Nom), m_document(Document), m_avant(std::move(Avant)), m_apres(std::move(Apres)) {}
    void undo() override { m_document.Retablit(m_avant); }
    void redo() override { m_document.Retablit(m_apres); }

private:
    DocumentFleches& m_document;
    TGrilleFleches m_avant;
    TGrilleFleches m_apres;
};

TGrilleFleches GrilleStandard(std::int32_t Lignes, std::int32_t Colonnes) {
    return DispositionStandard(Lignes, Colonnes).value_or(TGrilleFleches(Lignes, Colonnes));
}

DocumentFleches::DocumentFleches(QObject* Parent)
    : QObject(Parent), m_grille(GrilleStandard(11, 15)), m_pile(new QUndoStack(this)), m_minuterie(new QTimer(this)) {
    m_minuterie->setSingleShot(true);
    m_minuterie->setInterval(DelaiSauvegardeMs);
    connect(m_minuterie, &QTimer::timeout, this, &DocumentFleches::Sauve);
}

void DocumentFleches::SelectionneCase(std::int32_t Lig, std::int32_t Col) {
    Lig = std::clamp(Lig, std::int32_t{1}, m_grille.Lignes());
    Col = std::clamp(Col, std::int32_t{1}, m_grille.Colonnes());
    if (Lig == m_ligCourante && Col == m_colCourante) return;
    m_ligCourante = Lig;
    m_colCourante = Col;
    m_rangCourant = 0;
    emit caseCouranteChangee();
}

void DocumentFleches::FixeSaisieHorizontale(bool Horizontale) {
    if (Horizontale == m_saisieHorizontale) return;
    m_saisieHorizontale = Horizontale;
    emit caseCouranteChangee();
}

void DocumentFleches::FixeRangCourant(std::int32_t Rang) {
    Rang = std::clamp(Rang, std::int32_t{0}, NbMaxDefinitionsCase - 1);
    if (Rang == m_rangCourant) return;
    m_rangCourant = Rang;
    emit caseCouranteChangee();
}

std::optional<TRepereDefinition> DocumentFleches::DefinitionCourante() const {
    const std::int32_t L = m_ligCourante, C = m_colCourante;
    if (m_grille.EstDefinition(L, C)) {
        const auto Nb = static_cast<std::int32_t>(m_grille.Definitions(L, C).size());
        if (Nb == 0) return std::nullopt;
        return TRepereDefinition{L, C, std::min(m_rangCourant, Nb - 1)};
    }
    std::optional<TRepereDefinition> Autre;
    for (const TFenteFleche& F : m_grille.FentesFleches()) {
        for (std::int32_t K = 0; K < F.Fente.Long; ++K) {
            if (F.Fente.LigCase(K) != L || F.Fente.ColCase(K) != C) continue;
            if (F.Fente.Horizontal == m_saisieHorizontale) return F.Definition;
            if (!Autre) Autre = F.Definition;
        }
    }
    return Autre;
}

void DocumentFleches::Modifie(const QString& Nom, const TGrilleFleches& Apres) {
    if (Apres == m_grille) return;
    m_pile->push(new TModification(*this, Nom, m_grille, Apres));
}

void DocumentFleches::Retablit(const TGrilleFleches& Grille) {
    m_grille = Grille;
    m_ligCourante = std::min(m_ligCourante, m_grille.Lignes());
    m_colCourante = std::min(m_colCourante, m_grille.Colonnes());
    if (m_fichier) m_minuterie->start();
    emit grilleChangee();
}

void DocumentFleches::TapeTexte(std::int32_t Lig, std::int32_t Col, std::string_view Texte) {
    if (!m_grille.EstLettre(Lig, Col)) return;
    TGrilleFleches Apres = m_grille;
    Apres.FixeLettre(Lig, Col, TGrille::LettreDeTexte(Texte));
    Modifie(Apres.Lettre(Lig, Col) ? QStringLiteral("Lettre") : QStringLiteral("Effacer"), Apres);
}

void DocumentFleches::BasculeCaseDefinition(std::int32_t Lig, std::int32_t Col) {
    if (!m_grille.DansZone(Lig, Col)) return;
    TGrilleFleches Apres = m_grille;
    const bool Definition = !m_grille.EstDefinition(Lig, Col);
    Apres.FixeCaseDefinition(Lig, Col, Definition);
    Modifie(Definition ? QStringLiteral("Case de définition") : QStringLiteral("Case de lettre"), Apres);
}

bool DocumentFleches::BasculeFleche(std::int32_t Lig, std::int32_t Col, TFleche Fleche) {
    if (!m_grille.EstDefinition(Lig, Col)) return false;
    TGrilleFleches Apres = m_grille;
    const auto& Definitions = m_grille.Definitions(Lig, Col);
    const auto Trouvee = std::find_if(Definitions.begin(), Definitions.end(),
                                      [Fleche](const TDefinitionFleche& D) { return D.Fleche == Fleche; });
    if (Trouvee != Definitions.end()) {
        Apres.RetireDefinition({Lig, Col, static_cast<std::int32_t>(Trouvee - Definitions.begin())});
    } else {
        TDefinitionFleche Nouvelle;
        Nouvelle.Fleche = Fleche;
        if (!Apres.AjouteDefinition(Lig, Col, Nouvelle)) return false;
    }
    Modifie(QStringLiteral("Flèche"), Apres);
    return true;
}

bool DocumentFleches::FixeTexteDefinition(const TRepereDefinition& Repere, std::string_view Texte) {
    TGrilleFleches Apres = m_grille;
    const auto& Definitions = m_grille.Definitions(Repere.Lig, Repere.Col);
    if (Repere.Rang >= 0 && static_cast<std::size_t>(Repere.Rang) < Definitions.size()) {
        TDefinitionFleche D = Definitions[static_cast<std::size_t>(Repere.Rang)];
        D.Texte = std::string(Texte);
        // The word it is written for, when its squares are all filled.
        const std::string Mot = m_grille.MotFente(m_grille.FenteDe(Repere));
        if (!Mot.empty() && Mot.find('-') == std::string::npos) D.Mot = Mot;
        Apres.FixeDefinition(Repere, D);
    } else if (m_grille.EstDefinition(Repere.Lig, Repere.Col) && Definitions.empty()) {
        if (Texte.empty()) return false;
        TDefinitionFleche D;
        D.Fleche = m_grille.EstLettre(Repere.Lig, Repere.Col + 1) ? TFleche::Droite : TFleche::Bas;
        D.Texte = std::string(Texte);
        Apres.AjouteDefinition(Repere.Lig, Repere.Col, D);
    } else {
        return false;
    }
    if (Apres == m_grille) return false;
    Modifie(QStringLiteral("Définition"), Apres);
    return true;
}

bool DocumentFleches::PlaceMot(const TFente& Fente, std::string_view Mot) {
    if (Fente.Long <= 0 || static_cast<std::size_t>(Fente.Long) != Mot.size()) return false;
    TGrilleFleches Apres = m_grille;
    for (std::int32_t K = 0; K < Fente.Long; ++K) {
        const std::int32_t L = Fente.LigCase(K), C = Fente.ColCase(K);
        const char Lettre = Mot[static_cast<std::size_t>(K)];
        if (!m_grille.EstLettre(L, C)) return false;
        if (m_grille.Lettre(L, C) != 0 && m_grille.Lettre(L, C) != Lettre) return false;
        Apres.FixeLettre(L, C, Lettre);
    }
    Modifie(QStringLiteral("Mot"), Apres);
    return true;
}

void DocumentFleches::Remplace(const TGrilleFleches& Nouvelle, const QString& Nom) { Modifie(Nom, Nouvelle); }

void DocumentFleches::Ouvre(const std::string& Chemin) {
    m_minuterie->stop();
    m_refus.clear();
    TGrilleFleches Grille = GrilleStandard(11, 15);
    if (Chemin.empty()) {
        m_fichier.reset();
    } else {
        m_fichier.emplace(Chemin);
        Grille = m_fichier->Charge(Grille, &m_refus);
    }
    m_pile->clear();
    m_grille = std::move(Grille);
    m_ligCourante = 1;
    m_colCourante = 1;
    m_rangCourant = 0;
    emit grilleChangee();
    emit caseCouranteChangee();
}

void DocumentFleches::Sauve() {
    m_minuterie->stop();
    if (m_fichier) m_fichier->Sauve(m_grille);
}

}  // namespace verbarium
