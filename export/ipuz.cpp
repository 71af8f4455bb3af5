// SPDX-License-Identifier: MPL-2.0
// The ipuz reader and writer.
#include "export/ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/declarations.h"
#include "export/ipuzjson.h"

namespace verbarium {

namespace {

const QString CleHorizontale = QStringLiteral("Across:Horizontalement");
const QString CleVerticale = QStringLiteral("Down:Verticalement");

// "IV" -> 4, for the rows a grid can have.
std::optional<std::int32_t> Romain(const QString& Texte) {
    const std::string T = Texte.trimmed().toUpper().toStdString();
    for (std::int32_t N = 1; N <= TailleGrilleMax; ++N)
        if (ChiffresRomainsAscii(N) == T) return N;
    return std::nullopt;
}

// The squares where American numbering puts each number, from 1.
std::vector<std::pair<std::int32_t, std::int32_t>> NumerosAmericains(const TGrille& G) {
    std::vector<std::pair<std::int32_t, std::int32_t>> R;
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            if (!G.Blanche(L, C)) continue;
            const bool Horizontal = !G.Blanche(L, C - 1) && G.Blanche(L, C + 1);
            const bool Vertical = !G.Blanche(L - 1, C) && G.Blanche(L + 1, C);
            if (Horizontal || Vertical) R.emplace_back(L, C);
        }
    return R;
}

// One clue as the file gives it.
struct TDefinitionLue {
    std::optional<QJsonValue> Numero;
    QString Texte;
    QJsonArray Cases;
    std::optional<QString> Mot;  // CleIpuzMot
};

const QString PrefixeNotesNumero = QStringLiteral("N° ");

// One reading: every step returns false once the file is refused, and the first reason stays.
class TLecteur {
public:
    TLectureIpuz Lit(const QByteArray& Octets);

private:
    bool Refuse(const QString& Texte) {
        if (m_refus.isEmpty()) m_refus = Texte;
        return false;
    }
    bool Dimension(const QJsonObject& Dimensions, const char* Nom, std::int32_t& N);
    bool Tableau(const QJsonObject& Racine, const QString& Nom, std::int32_t Hauteur, std::int32_t Largeur,
                 QJsonArray& Rangees);
    bool CasePuzzle(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, bool& Noire);
    bool CaseSolution(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, char& Lettre);
    bool Grille(const QJsonObject& Racine, std::int32_t Hauteur, std::int32_t Largeur, TGrille& G);
    bool Liste(const QString& Cle, const QJsonValue& Valeur, const TGrille& G, TDefinitions& Definitions);
    bool Fente(const TDefinitionLue& D, const QString& Nom, bool Horizontal, bool ListeFrancaise, const TGrille& G,
               TFente& F);

    QString m_refus;
    std::vector<TTexteCoupe> m_coupes;
    TMarquesIpuz m_marques;
    std::set<TFente, TOrdreFentes> m_definies;
    // French lists: the next slot of each row (or column) to define.
    std::map<std::pair<bool, std::int32_t>, std::size_t> m_suivants;
};

bool TLecteur::Dimension(const QJsonObject& Dimensions, const char* Nom, std::int32_t& N) {
    const std::optional<std::int32_t> Lu = EntierJson(Dimensions.value(QLatin1String(Nom)));
    if (!Lu) return Refuse(QStringLiteral("la dimension « %1 » manque ou n'est pas un nombre").arg(QLatin1String(Nom)));
    N = *Lu;
    return true;
}

// The rows of a grid array, each checked to hold Largeur cells.
bool TLecteur::Tableau(const QJsonObject& Racine, const QString& Nom, std::int32_t Hauteur, std::int32_t Largeur,
                       QJsonArray& Rangees) {
    const QJsonValue V = Racine.value(Nom);
    const QString Annonce = QStringLiteral("les dimensions annoncées (%1 × %2) ne correspondent pas à « %3 »")
                                .arg(Largeur)
                                .arg(Hauteur)
                                .arg(Nom);
    const QString PasUnTableau = QStringLiteral("« %1 » n'est pas un tableau de rangées").arg(Nom);
    if (!V.isArray()) return Refuse(PasUnTableau);
    Rangees = V.toArray();
    qsizetype Premiere = -1;
    bool Irreguliere = false;
    for (const auto& R : Rangees) {
        if (!R.isArray()) return Refuse(PasUnTableau);
        const qsizetype N = R.toArray().size();
        if (Premiere < 0) Premiere = N;
        Irreguliere = Irreguliere || N != Premiere;
    }
    if (Irreguliere)
        return Refuse(QStringLiteral("la grille n'est pas un rectangle (les rangées de « %1 » n'ont pas toutes le même "
                                     "nombre de cases) : cette forme ne peut pas être représentée")
                          .arg(Nom));
    if (Rangees.size() != Hauteur || Premiere != Largeur) return Refuse(Annonce);
    return true;
}

bool TLecteur::CasePuzzle(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, bool& Noire) {
    QString Refus;
    return CasePuzzleIpuz(V, Lig, Col, m_marques, Noire, Refus) || Refuse(Refus);
}

// CaseNoire for a block, else the letter or 0.
bool TLecteur::CaseSolution(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, char& Lettre) {
    QString Refus;
    bool Bloc = false;
    if (!CaseSolutionIpuz(V, Lig, Col, m_marques, Bloc, Lettre, Refus)) return Refuse(Refus);
    if (Bloc) Lettre = CaseNoire;
    return true;
}

bool TLecteur::Grille(const QJsonObject& Racine, std::int32_t Hauteur, std::int32_t Largeur, TGrille& G) {
    QJsonArray Puzzle;
    if (!Tableau(Racine, QStringLiteral("puzzle"), Hauteur, Largeur, Puzzle)) return false;
    const QJsonValue ValeurSolution = Racine.value(QStringLiteral("solution"));
    const bool AvecSolution = !ValeurSolution.isUndefined() && !ValeurSolution.isNull();
    QJsonArray Solution;
    if (AvecSolution && !Tableau(Racine, QStringLiteral("solution"), Hauteur, Largeur, Solution)) return false;
    G = TGrille(Hauteur, Largeur);
    for (std::int32_t L = 1; L <= Hauteur; ++L) {
        const QJsonArray RangeeP = Puzzle.at(L - 1).toArray();
        const QJsonArray RangeeS = AvecSolution ? Solution.at(L - 1).toArray() : QJsonArray();
        for (std::int32_t C = 1; C <= Largeur; ++C) {
            bool Noire = false;
            char S = 0;
            if (!CasePuzzle(RangeeP.at(C - 1), L, C, Noire)) return false;
            if (AvecSolution && !CaseSolution(RangeeS.at(C - 1), L, C, S)) return false;
            // A block may have no solution (null); a white square no block.
            if ((Noire && S != 0 && S != CaseNoire) || (!Noire && S == CaseNoire))
                return Refuse(QStringLiteral("la grille et sa solution ne s'accordent pas (%1)").arg(CaseIpuz(L, C)));
            if (Noire)
                G.FixeNoire(L, C, true);
            else if (S != 0)
                G.FixeLettre(L, C, S);
        }
    }
    return true;
}

// The slot a clue defines: its squares when given (column first, from 1), else its number, French
// (the row or column, its slots in turn) or American.
bool TLecteur::Fente(const TDefinitionLue& D, const QString& Nom, bool Horizontal, bool ListeFrancaise,
                     const TGrille& G, TFente& F) {
    const QString Aucun = QStringLiteral("la définition %1 ne correspond à aucun mot de la grille").arg(Nom);
    if (!D.Cases.isEmpty()) {
        const QJsonArray Premiere = D.Cases.at(0).toArray();
        const std::int32_t X = Premiere.size() == 2 ? EntierJson(Premiere.at(0)).value_or(0) : 0;
        const std::int32_t Y = Premiere.size() == 2 ? EntierJson(Premiere.at(1)).value_or(0) : 0;
        F = G.FenteEn(Y, X, Horizontal);
        if (F.Lig != Y || F.Col != X || F.Long != D.Cases.size() || F.Long < 2)
            return Refuse(QStringLiteral("les cases de la définition %1 ne forment pas un mot de la grille").arg(Nom));
        return true;
    }
    if (!D.Numero) return Refuse(QStringLiteral("la définition %1 n'a pas de numéro").arg(Nom));
    const std::optional<std::int32_t> Arabe = EntierJson(*D.Numero);
    const std::optional<std::int32_t> Roman = Horizontal ? Romain(TexteJson(*D.Numero)) : std::nullopt;
    if (ListeFrancaise || (!Arabe && Roman)) {
        const std::optional<std::int32_t> Rangee = Roman ? Roman : Arabe;
        if (!Rangee) return Refuse(Aucun);
        std::vector<TFente> Fentes;
        for (const TFente& Candidate : G.Fentes())
            if (Candidate.Horizontal == Horizontal && (Horizontal ? Candidate.Lig : Candidate.Col) == *Rangee)
                Fentes.push_back(Candidate);
        std::size_t& Suivant = m_suivants[{Horizontal, *Rangee}];
        if (Suivant >= Fentes.size()) return Refuse(Aucun);
        F = Fentes[Suivant++];
        return true;
    }
    const auto Americains = NumerosAmericains(G);
    if (!Arabe || *Arabe < 1 || *Arabe > static_cast<std::int32_t>(Americains.size())) return Refuse(Aucun);
    const auto [L, C] = Americains[static_cast<std::size_t>(*Arabe - 1)];
    F = G.FenteEn(L, C, Horizontal);
    if (F.Lig != L || F.Col != C || F.Long < 2) return Refuse(Aucun);
    return true;
}

// One clue list ("Across", "Down", or either with a label after a colon).
bool TLecteur::Liste(const QString& Cle, const QJsonValue& Valeur, const TGrille& G, TDefinitions& Definitions) {
    const qsizetype DeuxPoints = Cle.indexOf(QLatin1Char(':'));
    const QString Direction = (DeuxPoints < 0 ? Cle : Cle.left(DeuxPoints)).trimmed();
    const QString Etiquette = DeuxPoints < 0 ? QString() : Cle.mid(DeuxPoints + 1).trimmed();
    const bool Horizontal = Direction.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0;
    if (!Horizontal && Direction.compare(QLatin1String("Down"), Qt::CaseInsensitive) != 0)
        return Refuse(QStringLiteral("les définitions « %1 » ne peuvent pas être représentées : seules Across "
                                     "(horizontalement) et Down (verticalement) le peuvent")
                          .arg(Cle));
    if (!Valeur.isArray()) return Refuse(QStringLiteral("la liste « %1 » n'est pas un tableau").arg(Cle));
    const bool ListeFrancaise = Etiquette.startsWith(QLatin1String("horizontal"), Qt::CaseInsensitive) ||
                                Etiquette.startsWith(QLatin1String("vertical"), Qt::CaseInsensitive);
    const QJsonArray Liste = Valeur.toArray();
    for (qsizetype K = 0; K < Liste.size(); ++K) {
        const QJsonValue V = Liste.at(K);
        TDefinitionLue D;
        if (V.isArray()) {
            // [number, text]
            const QJsonArray A = V.toArray();
            if (!A.isEmpty()) D.Numero = A.at(0);
            if (A.size() >= 2) D.Texte = TexteJson(A.at(1));
        } else if (V.isObject()) {
            const QJsonObject O = V.toObject();
            if (O.contains(QStringLiteral("number")))
                D.Numero = O.value(QStringLiteral("number"));
            else if (O.contains(QStringLiteral("label")))
                D.Numero = O.value(QStringLiteral("label"));
            D.Texte = TexteJson(O.value(QStringLiteral("clue")));
            D.Cases = O.value(QStringLiteral("cells")).toArray();
            if (O.value(QLatin1String(CleIpuzMot)).isString()) D.Mot = O.value(QLatin1String(CleIpuzMot)).toString();
        }
        const QString Nom = D.Numero ? QStringLiteral("« %1 » de « %2 »").arg(TexteJson(*D.Numero), Cle)
                                     : QStringLiteral("n° %1 de « %2 »").arg(K + 1).arg(Cle);
        TFente F;
        if (!Fente(D, Nom, Horizontal, ListeFrancaise, G, F)) return false;
        if (!m_definies.insert(F).second)
            return Refuse(QStringLiteral("la définition %1 redéfinit un mot déjà défini").arg(Nom));
        const std::string Texte = D.Texte.toStdString();
        std::size_t Longueur = 0;
        if (TexteTropLong(Texte, TailleMaxDefinition, Longueur))
            m_coupes.push_back({TTexteCoupe::TChamp::Definition, F, Longueur});
        // Without this program's key, the definition was written for the file's own solution,
        // when it gives the whole word.
        const std::string Solution = G.MotFente(F);
        const bool Entier = Solution.find(CaseBlanche) == std::string::npos;
        Definitions.FixeDefinition(F, Texte, D.Mot ? D.Mot->toStdString() : Entier ? Solution : std::string());
    }
    return true;
}

TLectureIpuz TLecteur::Lit(const QByteArray& Octets) {
    TLectureIpuz R;
    const auto Refus = [this, &R] {
        R.Erreur = m_refus;
        return R;
    };
    if (Octets.size() > TailleMaxIpuz) {
        Refuse(QStringLiteral("le fichier est trop grand pour une grille"));
        return Refus();
    }
    QJsonParseError Erreur{};
    const QJsonDocument Json = QJsonDocument::fromJson(SansEnveloppeIpuz(Octets), &Erreur);
    if (Erreur.error != QJsonParseError::NoError) {
        Refuse(
            QStringLiteral("ce n'est pas un fichier ipuz lisible (JSON incorrect vers l'octet %1)").arg(Erreur.offset));
        return Refus();
    }
    if (!Json.isObject()) {
        Refuse(QStringLiteral("ce n'est pas un fichier ipuz (pas d'objet JSON)"));
        return Refus();
    }
    const QJsonObject Racine = Json.object();

    const QJsonValue Genre = Racine.value(QStringLiteral("kind"));
    if (Genre.isArray()) {
        QStringList Genres;
        for (const auto& V : Genre.toArray()) Genres << V.toString();
        // Its blocks hold the clues: read as a crossword, its words would be wrong.
        if (Genres.join(QLatin1Char(' ')).contains(QLatin1String("arrowword"), Qt::CaseInsensitive)) {
            Refuse(QStringLiteral("ce fichier ipuz est une grille de mots fléchés, pas de mots croisés"));
            return Refus();
        }
        if (!Genres.isEmpty() &&
            !Genres.join(QLatin1Char(' ')).contains(QLatin1String("crossword"), Qt::CaseInsensitive)) {
            Refuse(QStringLiteral("ce fichier ipuz n'est pas une grille de mots croisés (%1)")
                       .arg(Genres.join(QStringLiteral(", "))));
            return Refus();
        }
    }

    const QJsonValue Dim = Racine.value(QStringLiteral("dimensions"));
    std::int32_t Largeur = 0;
    std::int32_t Hauteur = 0;
    if (!Dim.isObject()) {
        Refuse(QStringLiteral("les dimensions de la grille (« dimensions ») manquent"));
        return Refus();
    }
    if (!Dimension(Dim.toObject(), "width", Largeur) || !Dimension(Dim.toObject(), "height", Hauteur)) return Refus();
    if (Largeur > TailleGrilleMax || Hauteur > TailleGrilleMax) {
        Refuse(QStringLiteral("la grille a %1 × %2 cases : plus de 25 cases de côté ne peuvent pas être représentées")
                   .arg(Largeur)
                   .arg(Hauteur));
        return Refus();
    }
    if (Largeur < TailleGrilleMin || Hauteur < TailleGrilleMin) {
        Refuse(QStringLiteral("la grille a %1 × %2 cases : il en faut au moins 2 de côté").arg(Largeur).arg(Hauteur));
        return Refus();
    }
    if (Racine.contains(QStringLiteral("block"))) m_marques.Bloc = TexteJson(Racine.value(QStringLiteral("block")));
    if (Racine.contains(QStringLiteral("empty"))) m_marques.Vide = TexteJson(Racine.value(QStringLiteral("empty")));
    if (Racine.contains(QStringLiteral("styles"))) m_marques.Decoration = true;

    TDocumentMotsCroises Document;
    if (!Grille(Racine, Hauteur, Largeur, Document.Grille)) return Refus();

    using TChamp = TTexteCoupe::TChamp;
    const auto Champ = [&](const QString& Cle, TChamp Sorte, void (TDefinitions::*Fixe)(std::string_view)) {
        const QJsonValue V = Racine.value(Cle);
        if (!V.isString()) return;
        const std::string T = V.toString().toStdString();
        std::size_t Longueur = 0;
        if (TexteTropLong(T, TailleMaxTitre, Longueur)) m_coupes.push_back({Sorte, {}, Longueur});
        (Document.Definitions.*Fixe)(T);
    };
    Champ(QStringLiteral("title"), TChamp::Titre, &TDefinitions::FixeTitre);
    Champ(QStringLiteral("author"), TChamp::Auteur, &TDefinitions::FixeAuteur);
    Champ(QStringLiteral("date"), TChamp::Date, &TDefinitions::FixeDate);
    Champ(QStringLiteral("copyright"), TChamp::Copyright, &TDefinitions::FixeCopyright);
    if (Racine.value(QLatin1String(CleIpuzNumero)).isString()) {
        Champ(QLatin1String(CleIpuzNumero), TChamp::Numero, &TDefinitions::FixeNumero);
    } else if (const QString Notes = Racine.value(QStringLiteral("notes")).toString();
               Notes.startsWith(PrefixeNotesNumero) && !Notes.contains(QLatin1Char('\n'))) {
        // Another program kept the notes this program writes.
        Document.Definitions.FixeNumero(Notes.mid(PrefixeNotesNumero.size()).toStdString());
    }

    const QJsonValue Definitions = Racine.value(QStringLiteral("clues"));
    if (Definitions.isObject()) {
        const QJsonObject Listes = Definitions.toObject();
        for (auto It = Listes.begin(); It != Listes.end(); ++It)
            if (!Liste(It.key(), It.value(), Document.Grille, Document.Definitions)) return Refus();
    } else if (!Definitions.isUndefined() && !Definitions.isNull()) {
        Refuse(QStringLiteral("les définitions (« clues ») ne sont pas un objet"));
        return Refus();
    }

    R.Document = std::move(Document);
    R.Coupes = m_coupes;
    if (m_marques.Decoration)
        R.Remarque = QStringLiteral("la décoration des cases (cercles, grisés, couleurs) a été laissée de côté");
    return R;
}

QJsonArray Cases(const TFente& F) {
    QJsonArray A;
    for (std::int32_t K = 0; K < F.Long; ++K) A.append(QJsonArray{F.ColCase(K), F.LigCase(K)});
    return A;
}

}  // namespace

TLectureIpuz LitIpuz(const QByteArray& Octets) { return TLecteur().Lit(Octets); }

QByteArray EcritIpuz(const TDocumentMotsCroises& Document) {
    const TGrille& Grille = Document.Grille;
    QJsonArray Puzzle;
    QJsonArray Solution;
    for (std::int32_t Lig = 1; Lig <= Grille.Lignes(); ++Lig) {
        QJsonArray RangeePuzzle;
        QJsonArray RangeeSolution;
        for (std::int32_t Col = 1; Col <= Grille.Colonnes(); ++Col) {
            const char C = Grille.Case(Lig, Col);
            if (C == CaseNoire) {
                RangeePuzzle.append(QStringLiteral("#"));
                RangeeSolution.append(QStringLiteral("#"));
                continue;
            }
            RangeePuzzle.append(0);
            RangeeSolution.append(C == CaseBlanche ? QJsonValue(QJsonValue::Null)
                                                   : QJsonValue(QString(QLatin1Char(C))));
        }
        Puzzle.append(RangeePuzzle);
        Solution.append(RangeeSolution);
    }
    QJsonArray Horizontales;
    QJsonArray Verticales;
    for (const TFente& F : Grille.Fentes()) {
        const std::string Texte = Document.Definitions.Definition(F);
        if (Texte.empty()) continue;
        const std::string Mot = Document.Definitions.Mot(F);
        const QJsonObject Definition{
            {QStringLiteral("number"), QString::fromStdString(NumeroFrancais(F))},
            {QStringLiteral("clue"), QString::fromStdString(Texte)},
            {QStringLiteral("cells"), Cases(F)},
            {QLatin1String(CleIpuzMot), Mot.empty() ? QStringLiteral("?") : QString::fromLatin1(Mot)}};
        (F.Horizontal ? Horizontales : Verticales).append(Definition);
    }
    QJsonObject Racine{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), Grille.Colonnes()}, {QStringLiteral("height"), Grille.Lignes()}}},
        {QStringLiteral("puzzle"), Puzzle},
        {QStringLiteral("solution"), Solution},
        {QStringLiteral("clues"), QJsonObject{{CleHorizontale, Horizontales}, {CleVerticale, Verticales}}},
    };
    const TDefinitions& D = Document.Definitions;
    if (!D.Titre().empty()) Racine.insert(QStringLiteral("title"), QString::fromStdString(D.Titre()));
    if (!D.Auteur().empty()) Racine.insert(QStringLiteral("author"), QString::fromStdString(D.Auteur()));
    if (!D.Date().empty()) Racine.insert(QStringLiteral("date"), QString::fromStdString(D.Date()));
    if (!D.Copyright().empty()) Racine.insert(QStringLiteral("copyright"), QString::fromStdString(D.Copyright()));
    if (!D.Numero().empty()) {
        Racine.insert(QLatin1String(CleIpuzNumero), QString::fromStdString(D.Numero()));
        Racine.insert(QStringLiteral("notes"), PrefixeNotesNumero + QString::fromStdString(D.Numero()));
    }
    return QJsonDocument(Racine).toJson(QJsonDocument::Indented);
}

}  // namespace verbarium
