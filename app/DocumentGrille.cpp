// SPDX-License-Identifier: MPL-2.0
// The crossword document: edits as undoable commands over the grid and its texts, and the
// autosave.
#include "app/DocumentGrille.h"

#include <QFile>
#include <QTimer>
#include <QUndoStack>

namespace verbarium {

// One edit, kept as the crossword before and after it: undoing a smaller area gives back the
// letters the shrink dropped, and every kind of edit undoes the same way.
class DocumentGrille::TModification : public QUndoCommand {
public:
    TModification(DocumentGrille& Document, const QString& Nom, const TDocumentMotsCroises& Avant,
                  const TDocumentMotsCroises& Apres)
        : QUndoCommand(Nom), m_document(Document), m_avant(Avant), m_apres(Apres) {}

    void undo() override { m_document.Retablit(m_avant); }
    void redo() override { m_document.Retablit(m_apres); }

private:
    DocumentGrille& m_document;
    TDocumentMotsCroises m_avant;
    TDocumentMotsCroises m_apres;
};

DocumentGrille::DocumentGrille(QObject* Parent) : QObject(Parent) {
    m_pile = new QUndoStack(this);
    m_pile->setUndoLimit(NbMinAnnulations);
    m_minuterieSauvegarde = new QTimer(this);
    m_minuterieSauvegarde->setSingleShot(true);
    m_minuterieSauvegarde->setInterval(DelaiSauvegardeMs);
    connect(m_minuterieSauvegarde, &QTimer::timeout, this, &DocumentGrille::Sauve);
}

void DocumentGrille::SelectionneCase(std::int32_t Lig, std::int32_t Col) {
    if (Lig == m_ligCourante && Col == m_colCourante) return;
    m_ligCourante = Lig;
    m_colCourante = Col;
    emit caseCouranteChangee();
}

void DocumentGrille::FixeSaisieHorizontale(bool Horizontale) {
    if (Horizontale == m_saisieHorizontale) return;
    m_saisieHorizontale = Horizontale;
    emit caseCouranteChangee();
}

void DocumentGrille::Modifie(const QString& Nom, const TGrille& Apres) { ModifieContenu(Nom, {Apres, m_definitions}); }

void DocumentGrille::ModifieContenu(const QString& Nom, const TDocumentMotsCroises& Apres) {
    if (Apres.Grille == m_grille && Apres.Definitions == m_definitions) return;
    // The stack does the step (redo) as it takes it.
    m_pile->push(new TModification(*this, Nom, Contenu(), Apres));
}

void DocumentGrille::Retablit(const TDocumentMotsCroises& Contenu) {
    const bool Grille = !(Contenu.Grille == m_grille);
    const bool Textes = !(Contenu.Definitions == m_definitions);
    m_grille = Contenu.Grille;
    m_definitions = Contenu.Definitions;
    if (m_fichier) m_minuterieSauvegarde->start();
    if (Grille) emit grilleChangee();
    if (Textes) emit textesChanges();
}

void DocumentGrille::OubliePlacee(std::int32_t Lig, std::int32_t Col) {
    if (m_grille.DansZone(Lig, Col))
        m_placees[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)] = 0;
}

void DocumentGrille::TapeTexte(std::int32_t Lig, std::int32_t Col, std::string_view Texte) {
    OubliePlacee(Lig, Col);  // typed, even the same letter: the maker's from now on
    TGrille Apres = m_grille;
    Apres.FixeLettre(Lig, Col, TGrille::LettreDeTexte(Texte));
    Modifie(QStringLiteral("Lettre"), Apres);
}

void DocumentGrille::EffaceCase(std::int32_t Lig, std::int32_t Col) {
    TGrille Apres = m_grille;
    Apres.FixeLettre(Lig, Col, 0);
    Modifie(QStringLiteral("Effacer"), Apres);
}

bool DocumentGrille::NoircitCaseCourante(TSymetrie Symetrie) {
    if (!m_grille.Blanche(m_ligCourante, m_colCourante)) return true;
    const std::optional<TGrille> Apres = BasculeNoire(m_grille, m_ligCourante, m_colCourante, Symetrie);
    if (!Apres) return false;
    Modifie(QStringLiteral("Case noire"), *Apres);
    return true;
}

void DocumentGrille::BlanchitCaseCourante(TSymetrie Symetrie) {
    std::optional<TGrille> Apres;
    if (m_grille.Noire(m_ligCourante, m_colCourante))
        Apres = BasculeNoire(m_grille, m_ligCourante, m_colCourante, Symetrie);
    if (!Apres) {
        Apres = m_grille;
        Apres->FixeNoire(m_ligCourante, m_colCourante, false);
    }
    Modifie(QStringLiteral("Case blanche"), *Apres);
}

void DocumentGrille::EffaceLettres() { Modifie(QStringLiteral("Effacer les lettres"), SansLettres(m_grille)); }

void DocumentGrille::ToutEffacer() {
    TGrille Apres = m_grille;
    Apres.Efface();
    Modifie(QStringLiteral("Tout effacer"), Apres);
}

void DocumentGrille::FixeTaille(const QString& Nom, std::int32_t Lignes, std::int32_t Colonnes) {
    TGrille Apres = m_grille;
    Apres.Redimensionne(Lignes, Colonnes);
    Modifie(Nom, Apres);
}

void DocumentGrille::FixeNbLignes(std::int32_t Lignes) {
    FixeTaille(QStringLiteral("Nombre de lignes"), Lignes, m_grille.Colonnes());
}

void DocumentGrille::FixeNbColonnes(std::int32_t Colonnes) {
    FixeTaille(QStringLiteral("Nombre de colonnes"), m_grille.Lignes(), Colonnes);
}

bool DocumentGrille::PlaceMot(const TFente& Fente, std::string_view Mot, bool Remplace) {
    if (Fente.Long <= 0 || Mot.size() != static_cast<std::size_t>(Fente.Long)) return false;
    TGrille Apres = m_grille;
    for (std::int32_t K = 0; K < Fente.Long; ++K) {
        const char L = Mot[static_cast<std::size_t>(K)];
        const std::int32_t Lig = Fente.LigCase(K);
        const std::int32_t Col = Fente.ColCase(K);
        if (L < 'A' || L > 'Z' || !m_grille.Blanche(Lig, Col)) return false;
        const char Present = m_grille.Lettre(Lig, Col);
        if (Present != 0 && Present != L && !Remplace) return false;
        Apres.FixeLettre(Lig, Col, L);
    }
    for (std::int32_t K = 0; K < Fente.Long; ++K) OubliePlacee(Fente.LigCase(K), Fente.ColCase(K));
    Modifie(QStringLiteral("Mot placé"), Apres);
    return true;
}

bool DocumentGrille::AppliqueRemplissage(const TGrille& Remplie, const QString& Nom) {
    return AppliqueLettres(Nom, Remplie);
}

void DocumentGrille::VideRegion(const std::vector<char>& Region) {
    Modifie(QStringLiteral("Vider la sélection"), RegionVidee(m_grille, Region));
}

bool DocumentGrille::AppliqueAutreMot(const TGrille& Nouvelle) {
    return AppliqueLettres(QStringLiteral("Autre mot ici"), Nouvelle);
}

bool DocumentGrille::AppliqueLettres(const QString& Nom, const TGrille& Nouvelle) {
    if (Nouvelle.Lignes() != m_grille.Lignes() || Nouvelle.Colonnes() != m_grille.Colonnes()) return false;
    TGrille Apres = m_grille;
    for (std::int32_t I = 1; I <= m_grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= m_grille.Colonnes(); ++J) {
            if (Nouvelle.Noire(I, J) != m_grille.Noire(I, J)) return false;
            Apres.FixeLettre(I, J, Nouvelle.Lettre(I, J));
        }
    for (std::int32_t I = 1; I <= m_grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= m_grille.Colonnes(); ++J)
            if (Apres.Lettre(I, J) != m_grille.Lettre(I, J))
                m_placees[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)] = Apres.Lettre(I, J);
    Modifie(Nom, Apres);
    return true;
}

std::vector<char> DocumentGrille::LettresPlacees() const {
    std::vector<char> R;
    R.reserve(static_cast<std::size_t>(m_grille.Lignes()) * static_cast<std::size_t>(m_grille.Colonnes()));
    for (std::int32_t I = 1; I <= m_grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= m_grille.Colonnes(); ++J) {
            const char L = m_grille.Lettre(I, J);
            R.push_back(L != 0 && L == m_placees[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)] ? 1
                                                                                                                   : 0);
        }
    return R;
}

void DocumentGrille::FixeDefinition(const TFente& Fente, std::string_view Texte) {
    TDocumentMotsCroises Apres = Contenu();
    Apres.Definitions.FixeDefinition(Fente, Texte, m_grille.MotFente(Fente));
    ModifieContenu(QStringLiteral("Définition"), Apres);
}

bool DocumentGrille::ConfirmeDefinition(const TFente& Fente) {
    if (!m_definitions.ARevoir(Fente, m_grille)) return false;
    TDocumentMotsCroises Apres = Contenu();
    if (!Apres.Definitions.ConfirmeMot(Fente, m_grille.MotFente(Fente))) return false;
    ModifieContenu(QStringLiteral("Confirmer la définition"), Apres);
    return true;
}

bool DocumentGrille::DeplaceDefinition(const TFente& De, const TFente& Vers) {
    TDocumentMotsCroises Apres = Contenu();
    if (!Apres.Definitions.Deplace(De, Vers)) return false;
    ModifieContenu(QStringLiteral("Prendre la définition"), Apres);
    return true;
}

void DocumentGrille::FixeNumero(std::string_view Numero) {
    FixeTexte(QStringLiteral("Numéro"), &TDefinitions::FixeNumero, Numero);
}

void DocumentGrille::FixeDate(std::string_view Date) {
    FixeTexte(QStringLiteral("Date"), &TDefinitions::FixeDate, Date);
}

void DocumentGrille::FixeTexte(const QString& Nom, void (TDefinitions::*Fixe)(std::string_view),
                               std::string_view Texte) {
    TDocumentMotsCroises Apres = Contenu();
    (Apres.Definitions.*Fixe)(Texte);
    ModifieContenu(Nom, Apres);
}

void DocumentGrille::FixeTitre(std::string_view Titre) {
    FixeTexte(QStringLiteral("Titre"), &TDefinitions::FixeTitre, Titre);
}

void DocumentGrille::FixeAuteur(std::string_view Auteur) {
    FixeTexte(QStringLiteral("Auteur"), &TDefinitions::FixeAuteur, Auteur);
}

void DocumentGrille::Remplace(const TDocumentMotsCroises& Nouveau, const QString& Nom) {
    ++m_remplacements;
    ModifieContenu(Nom, Nouveau);
}

void DocumentGrille::NouvelleGrille() {
    Remplace({TGrille(m_grille.Lignes(), m_grille.Colonnes()), {}}, QStringLiteral("Nouvelle grille"));
}

void DocumentGrille::Ouvre(const std::string& Chemin) {
    ++m_remplacements;
    m_minuterieSauvegarde->stop();
    m_pile->clear();
    m_fichier.reset();
    m_grille = TGrille();
    m_placees = {};
    m_definitions = {};
    m_refus.clear();
    m_coupes.clear();
    if (!Chemin.empty()) {
        m_fichier.emplace(Chemin);
        std::string Raison;
        std::vector<TTexteCoupe> Coupes;
        TDocumentMotsCroises Lu = m_fichier->ChargeDocument(&Raison, nullptr, &Coupes);
        m_coupes = LigneTextesCoupes(Coupes);
        // Kept aside at once: nothing is lost, and the user learns why the grid is empty. The
        // grid's file, when it was moved, is the first one named.
        const std::vector<std::string> Gardes = m_fichier->MetRefusesDeCote();
        if (!Raison.empty()) {
            const bool Deplacee = !Gardes.empty() && !QFile::exists(QString::fromStdString(Chemin));
            m_refus = LigneGrilleRefusee(Raison, Deplacee ? Gardes.front() : std::string());
        }
        m_grille = Lu.Grille;
        m_definitions = std::move(Lu.Definitions);
    }
    emit grilleChangee();
    emit textesChanges();
}

void DocumentGrille::Sauve() {
    m_minuterieSauvegarde->stop();
    if (m_fichier) m_fichier->Sauve(m_grille, m_definitions);
}

std::string DocumentGrille::Chemin() const { return m_fichier ? m_fichier->Chemin() : std::string(); }

}  // namespace verbarium
