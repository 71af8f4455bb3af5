// SPDX-License-Identifier: MPL-2.0
// The arrow-word ipuz reader and writer.
#include "export/ipuzfleches.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/declarations.h"
#include "export/ipuz.h"
#include "export/ipuzjson.h"

namespace verbarium {

namespace {

const QString Genre = QStringLiteral("http://ipuz.org/crossword/arrowword#1");
const QString CleFleche = QStringLiteral("verbarium:fleche");
const QString CleRang = QStringLiteral("verbarium:rang");
const QString CleMot = QStringLiteral("verbarium:mot");

// A [column, row] pair of whole numbers.
std::optional<std::pair<std::int32_t, std::int32_t>> Paire(const QJsonValue& V) {
    const QJsonArray A = V.toArray();
    if (!V.isArray() || A.size() != 2) return std::nullopt;
    const std::optional<std::int32_t> X = EntierJson(A.at(0));
    const std::optional<std::int32_t> Y = EntierJson(A.at(1));
    if (!X || !Y) return std::nullopt;
    return std::pair{*X, *Y};
}

// A clue on its way into its square: the file's rank when it gives one, its place in the file.
struct TDefinitionLue {
    std::int32_t Rang = 0;  // 1 or 2, 0 when not given
    std::int32_t Ordre = 0;
    TDefinitionFleche Definition;
};

class TLecteur {
public:
    TLectureIpuzFleches Lit(const QByteArray& Octets);

private:
    bool Refuse(const QString& Texte) {
        if (m_refus.isEmpty()) m_refus = Texte;
        return false;
    }
    bool Rangees(const QJsonObject& Racine, const QString& Nom, QJsonArray& Rangees);
    bool Grille(const QJsonObject& Racine, TGrilleFleches& G);
    bool Fleche(const QJsonObject& O, const QString& Nom, const QString& Liste, std::int32_t Lig, std::int32_t Col,
                TFleche& F);
    bool Definitions(const QJsonObject& Listes, TGrilleFleches& G);

    QString m_refus;
    TMarquesIpuz m_marques;
    std::int32_t m_hauteur = 0;
    std::int32_t m_largeur = 0;
};

bool TLecteur::Rangees(const QJsonObject& Racine, const QString& Nom, QJsonArray& R) {
    const QJsonValue V = Racine.value(Nom);
    if (!V.isArray()) return Refuse(QStringLiteral("« %1 » n'est pas un tableau de rangées").arg(Nom));
    R = V.toArray();
    if (R.size() != m_hauteur)
        return Refuse(QStringLiteral("les dimensions annoncées (%1 × %2) ne correspondent pas à « %3 »")
                          .arg(m_largeur)
                          .arg(m_hauteur)
                          .arg(Nom));
    for (const auto& Rangee : R)
        if (!Rangee.isArray() || Rangee.toArray().size() != m_largeur)
            return Refuse(QStringLiteral("les dimensions annoncées (%1 × %2) ne correspondent pas à « %3 »")
                              .arg(m_largeur)
                              .arg(m_hauteur)
                              .arg(Nom));
    return true;
}

bool TLecteur::Grille(const QJsonObject& Racine, TGrilleFleches& G) {
    QJsonArray Puzzle;
    if (!Rangees(Racine, QStringLiteral("puzzle"), Puzzle)) return false;
    const QJsonValue ValeurSolution = Racine.value(QStringLiteral("solution"));
    const bool AvecSolution = !ValeurSolution.isUndefined() && !ValeurSolution.isNull();
    QJsonArray Sol;
    if (AvecSolution && !Rangees(Racine, QStringLiteral("solution"), Sol)) return false;
    G = TGrilleFleches(m_hauteur, m_largeur);
    for (std::int32_t L = 1; L <= m_hauteur; ++L)
        for (std::int32_t C = 1; C <= m_largeur; ++C) {
            // A block is a definition square; a letter square may hold its letter.
            QString Refus;
            bool Bloc = false;
            bool BlocSolution = false;
            char S = 0;
            if (!CasePuzzleIpuz(Puzzle.at(L - 1).toArray().at(C - 1), L, C, m_marques, Bloc, Refus))
                return Refuse(Refus);
            if (AvecSolution &&
                !CaseSolutionIpuz(Sol.at(L - 1).toArray().at(C - 1), L, C, m_marques, BlocSolution, S, Refus))
                return Refuse(Refus);
            if ((Bloc && S != 0) || (!Bloc && BlocSolution))
                return Refuse(QStringLiteral("la grille et sa solution ne s'accordent pas (%1)").arg(CaseIpuz(L, C)));
            if (Bloc)
                G.FixeCaseDefinition(L, C, true);
            else
                G.FixeLettre(L, C, S);
        }
    return true;
}

// The arrow of a clue in square (Lig, Col): the extension key, else where its cells start and
// which way they run (the list's name for a word of one square).
bool TLecteur::Fleche(const QJsonObject& O, const QString& Nom, const QString& Liste, std::int32_t Lig,
                      std::int32_t Col, TFleche& F) {
    const QJsonValue Extension = O.value(CleFleche);
    if (Extension.isString()) {
        const std::optional<TFleche> Connue = FlecheDeNom(Extension.toString().toStdString());
        if (Connue) {
            F = *Connue;
            return true;
        }
    }
    const QJsonArray Cases = O.value(QStringLiteral("cells")).toArray();
    if (Cases.isEmpty())
        return Refuse(
            QStringLiteral("la définition %1 n'a ni flèche ni cases : son mot ne peut pas être trouvé").arg(Nom));
    const auto Premiere = Paire(Cases.at(0));
    const auto Seconde = Cases.size() >= 2 ? Paire(Cases.at(1)) : std::nullopt;
    if (!Premiere || (Cases.size() >= 2 && !Seconde))
        return Refuse(QStringLiteral("les cases de la définition %1 sont illisibles").arg(Nom));
    // "location" counts from 0; "cells" from 0 or from 1 as programs differ: the base whose first
    // cell touches the square is the file's.
    for (const std::int32_t Base : {0, 1}) {
        const std::int32_t X = Premiere->first - Base + 1;
        const std::int32_t Y = Premiere->second - Base + 1;
        const bool ADroite = X == Col + 1 && Y == Lig;
        if (!ADroite && !(X == Col && Y == Lig + 1)) continue;
        bool Horizontal = ADroite;
        if (Seconde) {
            const std::int32_t DX = Seconde->first - Premiere->first;
            const std::int32_t DY = Seconde->second - Premiere->second;
            if (!((DX == 1 && DY == 0) || (DX == 0 && DY == 1)))
                return Refuse(
                    QStringLiteral("les cases de la définition %1 ne vont ni vers la droite ni vers le bas").arg(Nom));
            Horizontal = DX == 1;
        } else if (Liste.startsWith(QLatin1String("Across"), Qt::CaseInsensitive)) {
            Horizontal = true;
        } else if (Liste.startsWith(QLatin1String("Down"), Qt::CaseInsensitive)) {
            Horizontal = false;
        }
        F = FlecheDe(ADroite, Horizontal);
        return true;
    }
    return Refuse(QStringLiteral("les cases de la définition %1 ne commencent pas à côté de sa case (%2)")
                      .arg(Nom, CaseIpuz(Lig, Col)));
}

bool TLecteur::Definitions(const QJsonObject& Listes, TGrilleFleches& G) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<TDefinitionLue>> ParCase;
    std::int32_t Ordre = 0;
    for (auto It = Listes.begin(); It != Listes.end(); ++It) {
        if (!It.value().isArray()) return Refuse(QStringLiteral("la liste « %1 » n'est pas un tableau").arg(It.key()));
        const QJsonArray Liste = It.value().toArray();
        for (qsizetype K = 0; K < Liste.size(); ++K) {
            const QString Nom = QStringLiteral("n° %1 de « %2 »").arg(K + 1).arg(It.key());
            if (!Liste.at(K).isObject())
                return Refuse(
                    QStringLiteral("la définition %1 n'a pas de place dans la grille (« location »)").arg(Nom));
            const QJsonObject O = Liste.at(K).toObject();
            const auto Place = Paire(O.value(QStringLiteral("location")));
            if (!Place)
                return Refuse(
                    QStringLiteral("la définition %1 n'a pas de place dans la grille (« location »)").arg(Nom));
            const std::int32_t Col = Place->first + 1;
            const std::int32_t Lig = Place->second + 1;
            if (!G.EstDefinition(Lig, Col))
                return Refuse(QStringLiteral("la définition %1 n'est pas placée dans une case de définition (%2)")
                                  .arg(Nom, CaseIpuz(Lig, Col)));
            TDefinitionLue D;
            D.Ordre = Ordre++;
            D.Rang = EntierJson(O.value(CleRang)).value_or(0);
            D.Definition.Texte = TexteJson(O.value(QStringLiteral("clue"))).toStdString();
            D.Definition.Mot = O.value(CleMot).toString().toStdString();
            if (!Fleche(O, Nom, It.key(), Lig, Col, D.Definition.Fleche)) return false;
            std::vector<TDefinitionLue>& Lues = ParCase[{Lig, Col}];
            Lues.push_back(std::move(D));
            if (Lues.size() > static_cast<std::size_t>(NbMaxDefinitionsCase))
                return Refuse(
                    QStringLiteral("la case (%1) a plus de deux définitions : elle ne peut pas être représentée")
                        .arg(CaseIpuz(Lig, Col)));
        }
    }
    for (auto& [Place, Lues] : ParCase) {
        // The file's ranks first (a clue without one after), then the file's order.
        std::stable_sort(Lues.begin(), Lues.end(), [](const TDefinitionLue& A, const TDefinitionLue& B) {
            const auto Cle = [](const TDefinitionLue& D) { return D.Rang == 1 || D.Rang == 2 ? D.Rang : 3; };
            return Cle(A) < Cle(B);
        });
        for (const TDefinitionLue& D : Lues) G.AjouteDefinition(Place.first, Place.second, D.Definition);
    }
    return true;
}

// The kinds a file says it is, in order.
QStringList GenresIpuz(const QJsonObject& Racine) {
    QStringList Genres;
    const QJsonValue Kind = Racine.value(QStringLiteral("kind"));
    for (const auto& V : Kind.isArray() ? Kind.toArray() : QJsonArray{Kind})
        if (V.isString()) Genres << V.toString();
    return Genres;
}

bool DitFleches(const QStringList& Genres) {
    return std::any_of(Genres.begin(), Genres.end(), [](const QString& G) {
        return G.startsWith(QLatin1String("http://ipuz.org/crossword/arrowword"), Qt::CaseInsensitive);
    });
}

TLectureIpuzFleches TLecteur::Lit(const QByteArray& Octets) {
    TLectureIpuzFleches R;
    const auto Refus = [this, &R](const QString& Texte) {
        Refuse(Texte);
        R.Erreur = m_refus;
        return R;
    };
    if (Octets.size() > TailleMaxIpuz) return Refus(QStringLiteral("le fichier est trop grand pour une grille"));
    QJsonParseError Erreur{};
    const QJsonDocument Json = QJsonDocument::fromJson(SansEnveloppeIpuz(Octets), &Erreur);
    if (Erreur.error != QJsonParseError::NoError)
        return Refus(
            QStringLiteral("ce n'est pas un fichier ipuz lisible (JSON incorrect vers l'octet %1)").arg(Erreur.offset));
    if (!Json.isObject()) return Refus(QStringLiteral("ce n'est pas un fichier ipuz (pas d'objet JSON)"));
    const QJsonObject Racine = Json.object();

    const QStringList Genres = GenresIpuz(Racine);
    if (!DitFleches(Genres))
        return Refus(Genres.isEmpty()
                         ? QStringLiteral("ce fichier ipuz ne dit pas qu'il est une grille de mots fléchés (« kind »)")
                         : QStringLiteral("ce fichier ipuz n'est pas une grille de mots fléchés (%1)")
                               .arg(Genres.join(QStringLiteral(", "))));
    const QJsonValue Placement = Racine.value(QStringLiteral("clueplacement"));
    if (!Placement.isUndefined() && !Placement.isNull() && Placement.toString() != QLatin1String("blocks"))
        return Refus(
            QStringLiteral("les définitions de ce fichier ne sont pas dans la grille (« clueplacement » : « %1 »)")
                .arg(TexteJson(Placement).left(20)));

    const QJsonObject Dim = Racine.value(QStringLiteral("dimensions")).toObject();
    const std::optional<std::int32_t> Largeur = EntierJson(Dim.value(QStringLiteral("width")));
    const std::optional<std::int32_t> Hauteur = EntierJson(Dim.value(QStringLiteral("height")));
    if (!Largeur || !Hauteur)
        return Refus(
            QStringLiteral("les dimensions de la grille (« dimensions ») manquent ou ne sont pas des nombres"));
    if (*Largeur > TailleGrilleMax || *Hauteur > TailleGrilleMax || *Largeur < TailleGrilleMin ||
        *Hauteur < TailleGrilleMin)
        return Refus(
            QStringLiteral("la grille a %1 × %2 cases : il en faut de 2 à 25 de côté").arg(*Largeur).arg(*Hauteur));
    m_largeur = *Largeur;
    m_hauteur = *Hauteur;
    if (Racine.contains(QStringLiteral("block"))) m_marques.Bloc = TexteJson(Racine.value(QStringLiteral("block")));
    if (Racine.contains(QStringLiteral("empty"))) m_marques.Vide = TexteJson(Racine.value(QStringLiteral("empty")));
    if (Racine.contains(QStringLiteral("styles"))) m_marques.Decoration = true;

    TGrilleFleches G;
    if (!Grille(Racine, G)) return Refus({});
    const QJsonValue Clues = Racine.value(QStringLiteral("clues"));
    if (Clues.isObject()) {
        if (!Definitions(Clues.toObject(), G)) return Refus({});
    } else if (!Clues.isUndefined() && !Clues.isNull()) {
        return Refus(QStringLiteral("les définitions (« clues ») ne sont pas un objet"));
    }
    const QJsonValue Titre = Racine.value(QStringLiteral("title"));
    if (Titre.isString()) G.FixeTitre(Titre.toString().toStdString());
    const QJsonValue Auteur = Racine.value(QStringLiteral("author"));
    if (Auteur.isString()) G.FixeAuteur(Auteur.toString().toStdString());

    R.Grille = std::move(G);
    if (m_marques.Decoration)
        R.Remarque = QStringLiteral("la décoration des cases (cercles, grisés, couleurs) a été laissée de côté");
    return R;
}

}  // namespace

TLectureIpuzFleches LitIpuzFleches(const QByteArray& Octets) { return TLecteur().Lit(Octets); }

QByteArray EcritIpuzFleches(const TGrilleFleches& G) {
    QJsonArray Puzzle;
    QJsonArray Solution;
    for (std::int32_t L = 1; L <= G.Lignes(); ++L) {
        QJsonArray RP;
        QJsonArray RS;
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            if (G.EstDefinition(L, C)) {
                RP.append(QStringLiteral("#"));
                RS.append(QStringLiteral("#"));
                continue;
            }
            RP.append(0);
            const char Lettre = G.Lettre(L, C);
            RS.append(Lettre == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString(QLatin1Char(Lettre))));
        }
        Puzzle.append(RP);
        Solution.append(RS);
    }
    QJsonArray Clues;
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            const std::vector<TDefinitionFleche>& Definitions = G.Definitions(L, C);
            for (std::size_t K = 0; K < Definitions.size(); ++K) {
                const TDefinitionFleche& D = Definitions[K];
                QJsonObject Clue{{QStringLiteral("clue"), QString::fromStdString(D.Texte)},
                                 {QStringLiteral("location"), QJsonArray{C - 1, L - 1}},
                                 {CleFleche, QString::fromStdString(std::string(NomFleche(D.Fleche)))},
                                 {CleRang, static_cast<int>(K) + 1}};
                if (!D.Mot.empty()) Clue.insert(CleMot, QString::fromStdString(D.Mot));
                const TFente F = G.FenteDe({L, C, static_cast<std::int32_t>(K)});
                if (F.Long > 0) {
                    QJsonArray Cases;
                    for (std::int32_t J = 0; J < F.Long; ++J)
                        Cases.append(QJsonArray{F.ColCase(J) - 1, F.LigCase(J) - 1});
                    Clue.insert(QStringLiteral("cells"), Cases);
                    const std::string Mot = G.MotFente(F);
                    if (Mot.find(CaseBlanche) == std::string::npos)
                        Clue.insert(QStringLiteral("answer"), QString::fromStdString(Mot));
                }
                Clues.append(Clue);
            }
        }
    QJsonObject Racine{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{Genre}},
        {QStringLiteral("clueplacement"), QStringLiteral("blocks")},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), G.Colonnes()}, {QStringLiteral("height"), G.Lignes()}}},
        {QStringLiteral("puzzle"), Puzzle},
        {QStringLiteral("solution"), Solution},
        {QStringLiteral("clues"), QJsonObject{{QStringLiteral("Clues"), Clues}}},
    };
    if (!G.Titre().empty()) Racine.insert(QStringLiteral("title"), QString::fromStdString(G.Titre()));
    if (!G.Auteur().empty()) Racine.insert(QStringLiteral("author"), QString::fromStdString(G.Auteur()));
    return QJsonDocument(Racine).toJson(QJsonDocument::Indented);
}

bool EstIpuzFleches(const QByteArray& Octets) {
    if (Octets.size() > TailleMaxIpuz) return false;
    const QJsonDocument Json = QJsonDocument::fromJson(SansEnveloppeIpuz(Octets));
    return Json.isObject() && DitFleches(GenresIpuz(Json.object()));
}

TLectureIpuzFleches LitFichierIpuzFleches(const QString& Chemin) {
    TLectureIpuzFleches R;
    const std::optional<QByteArray> Octets = LitOctetsIpuz(Chemin, R.Erreur);
    if (!Octets) return R;
    R = LitIpuzFleches(*Octets);
    if (!R.Grille) R.Erreur = QStringLiteral("« %1 » est refusé : %2").arg(Chemin, R.Erreur);
    return R;
}

}  // namespace verbarium
