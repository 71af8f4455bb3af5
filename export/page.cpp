// SPDX-License-Identifier: MPL-2.0
// The printed page: blocks measured once on a reference device, placed page by page, drawn.
#include "export/page.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "export/mesuretexte.h"

namespace verbarium {

namespace {

constexpr double EcartTitreMm = 6.0;
constexpr double EcartGrilleMm = 8.0;
constexpr double EcartRubriqueMm = 3.0;
constexpr double EcartParagrapheMm = 1.2;
constexpr double EcartSolutionMm = 8.0;
constexpr double HauteurGrilleMaxMm = 150.0;
const QString Separateur = QStringLiteral(" – ");
const QString Manque = QStringLiteral("…");

QFont Police(double Points, bool Gras = false, bool Italique = false) {
    return PoliceImprimee(QStringLiteral("DejaVu Sans"), Points, Gras, Italique);
}

// Greedy line breaking at blanks; a word wider than the line is cut between characters, and a
// text without a word still takes one line.
std::vector<QString> LignesPage(const TMesureTexte& M, const QFont& F, const QString& Texte, double LargeurMm) {
    std::vector<QString> R;
    QString Ligne;
    for (const QString& Mot : Texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString Essai = Ligne.isEmpty() ? Mot : Ligne + QLatin1Char(' ') + Mot;
        if (M.Largeur(F, Essai) <= LargeurMm) {
            Ligne = Essai;
            continue;
        }
        if (!Ligne.isEmpty()) R.push_back(Ligne);
        Ligne = Mot;
        while (Ligne.size() > 1 && M.Largeur(F, Ligne) > LargeurMm) {
            qsizetype N = Ligne.size() - 1;
            while (N > 1 && M.Largeur(F, Ligne.left(N)) > LargeurMm) --N;
            R.push_back(Ligne.left(N));
            Ligne = Ligne.mid(N);
        }
    }
    if (!Ligne.isEmpty() || R.empty()) R.push_back(Ligne);
    return R;
}

// Something placed whole: its elements from its own top, and its height.
struct TBloc {
    std::vector<TElementPage> Elements;
    double Hauteur = 0;
};

void AjouteTexte(TBloc& Bloc, const TMesureTexte& M, const QFont& F, const QString& Texte, double X, double Y) {
    TElementPage E;
    E.Genre = TElementPage::TGenre::Texte;
    E.OrigineMm = QPointF(X, Y + M.Ascendante(F));
    E.Texte = Texte;
    E.Police = F;
    Bloc.Elements.push_back(E);
}

// A centred text, its lines broken to the width.
TBloc Centre(const TMesureTexte& M, const QFont& F, const QString& Texte, double Gauche, double Largeur) {
    TBloc B;
    for (const QString& Ligne : LignesPage(M, F, Texte, Largeur)) {
        AjouteTexte(B, M, F, Ligne, Gauche + (Largeur - M.Largeur(F, Ligne)) / 2, B.Hauteur);
        B.Hauteur += M.Interligne(F);
    }
    return B;
}

TBloc BlocGrille(const TGrille& G, double Cote, bool Solution, double Gauche, double Largeur) {
    TGeometrieGrille Geo;
    Geo.Cote = Cote;
    Geo.Marge = 0;
    const QSizeF Taille = Geo.Taille(G.Lignes(), G.Colonnes());
    TElementPage E;
    E.Genre = TElementPage::TGenre::Grille;
    E.OrigineMm = QPointF(Gauche + (Largeur - Taille.width()) / 2, 0);
    E.Solution = Solution;
    E.Geometrie = Geo;
    return {{E}, Taille.height()};
}

// The definitions of one direction: a heading kept with the first row, then one paragraph per
// row or column that has any, its label in a hanging column.
std::vector<TBloc> BlocsDefinitions(const TMesureTexte& M, const TDocumentMotsCroises& D, bool Horizontal,
                                    double Gauche, double Largeur) {
    std::vector<TBloc> R;
    const QFont Rubrique = Police(11, true);
    const QFont Numero = Police(10, true);
    const QFont Texte = Police(10);
    const std::int32_t N = Horizontal ? D.Grille.Lignes() : D.Grille.Colonnes();
    const double Retrait = M.Largeur(Numero, Horizontal ? QStringLiteral("XXVIII. ") : QStringLiteral("25. "));
    for (std::int32_t Rangee = 1; Rangee <= N; ++Rangee) {
        // Every row or column with a word, defined or not: what is missing shows as "…".
        const std::vector<std::string> Definitions = DefinitionsRangee(D, Horizontal, Rangee);
        if (Definitions.empty()) continue;
        QStringList Morceaux;
        for (const std::string& S : Definitions) Morceaux << (S.empty() ? Manque : QString::fromStdString(S));
        TBloc B;
        if (R.empty()) {
            AjouteTexte(B, M, Rubrique,
                        Horizontal ? QStringLiteral("HORIZONTALEMENT") : QStringLiteral("VERTICALEMENT"), Gauche, 0);
            B.Hauteur = M.Interligne(Rubrique) + EcartParagrapheMm;
        }
        const QString Libelle =
            (Horizontal ? QString::fromLatin1(ChiffresRomainsAscii(Rangee)) : QString::number(Rangee)) +
            QLatin1Char('.');
        AjouteTexte(B, M, Numero, Libelle, Gauche, B.Hauteur);
        for (const QString& Ligne : LignesPage(M, Texte, Morceaux.join(Separateur), Largeur - Retrait)) {
            AjouteTexte(B, M, Texte, Ligne, Gauche + Retrait, B.Hauteur);
            B.Hauteur += M.Interligne(Texte);
        }
        B.Hauteur += EcartParagrapheMm;
        R.push_back(std::move(B));
    }
    if (!R.empty()) {
        // Room above the heading.
        for (TElementPage& E : R.front().Elements) E.OrigineMm.ry() += EcartRubriqueMm;
        R.front().Hauteur += EcartRubriqueMm;
    }
    return R;
}

TBloc BlocSolution(const TMesureTexte& M, const TDocumentMotsCroises& D, double Cote, double Gauche, double Largeur) {
    const TGrille& G = D.Grille;
    TBloc B = Centre(M, Police(10, true), QString::fromStdString(TitreSolution(D.Definitions)), Gauche, Largeur);
    B.Hauteur += EcartParagrapheMm;
    TBloc Grille = BlocGrille(G, Cote, true, Gauche, Largeur);
    for (TElementPage& E : Grille.Elements) {
        E.OrigineMm.ry() += B.Hauteur;
        B.Elements.push_back(E);
    }
    B.Hauteur += Grille.Hauteur;
    return B;
}

// The copyright line, small, centred.
TBloc BlocCopyright(const TMesureTexte& M, const TDefinitions& D, double Gauche, double Largeur) {
    return Centre(M, Police(8), QString::fromStdString(D.Copyright()), Gauche, Largeur);
}

void Place(TPage& Page, const TBloc& Bloc, double Y) {
    for (TElementPage E : Bloc.Elements) {
        E.OrigineMm.ry() += Y;
        Page.Elements.push_back(E);
    }
}

}  // namespace

std::string LigneSousTitre(const TDefinitions& D) {
    std::string L = D.Auteur();
    const auto Ajoute = [&L](const std::string& Morceau) {
        if (Morceau.empty()) return;
        if (!L.empty()) L += " – ";
        L += Morceau;
    };
    if (!D.Numero().empty()) Ajoute("n° " + D.Numero());
    Ajoute(D.Date());
    return L;
}

std::string TitreSolution(const TDefinitions& D) {
    std::string L = "Solution";
    if (!D.Numero().empty()) L += " de la grille n° " + D.Numero();
    if (!D.Titre().empty()) L += (D.Numero().empty() ? " de « " : " « ") + D.Titre() + " »";
    return L;
}

double CotePageMm(std::int32_t Lignes, std::int32_t Colonnes) {
    const std::int32_t C = std::max(Colonnes, std::int32_t{1});
    const double Largeur = C <= 10 ? 13.6 * C : 136.0 - (C - 10) * 16.0 / 15.0;
    return std::min(Largeur / C, HauteurGrilleMaxMm / std::max(Lignes, std::int32_t{1}));
}

std::vector<TPage> MetEnPage(const TDocumentMotsCroises& D, bool Solution, QSizeF PapierMm, bool Paginee) {
    const TMesureTexte M;
    const double Gauche = MargePageMm;
    const double Largeur = PapierMm.width() - 2 * MargePageMm;
    const double Bas = PapierMm.height() - MargePageMm;
    const double Cote = CotePageMm(D.Grille.Lignes(), D.Grille.Colonnes());

    std::vector<TBloc> Blocs;
    const TDefinitions& Textes = D.Definitions;
    const std::string SousTitre = LigneSousTitre(Textes);
    if (!Textes.Titre().empty() || !SousTitre.empty()) {
        TBloc Tete;
        if (!Textes.Titre().empty())
            Tete = Centre(M, Police(18, true), QString::fromStdString(Textes.Titre()), Gauche, Largeur);
        if (!SousTitre.empty()) {
            const TBloc Auteur = Centre(M, Police(11, false, true), QString::fromStdString(SousTitre), Gauche, Largeur);
            for (TElementPage E : Auteur.Elements) {
                E.OrigineMm.ry() += Tete.Hauteur;
                Tete.Elements.push_back(E);
            }
            Tete.Hauteur += Auteur.Hauteur;
        }
        Tete.Hauteur += EcartTitreMm;
        Blocs.push_back(std::move(Tete));
    }
    TBloc Grille = BlocGrille(D.Grille, Cote, false, Gauche, Largeur);
    Grille.Hauteur += EcartGrilleMm;
    Blocs.push_back(std::move(Grille));
    // A bare grid (no text at all) is a picture of the grid, without its list of words.
    if (!Textes.Vide())
        for (const bool Horizontal : {true, false})
            for (TBloc& B : BlocsDefinitions(M, D, Horizontal, Gauche, Largeur)) Blocs.push_back(std::move(B));

    // The copyright stands at the foot of every page, above the margin.
    const bool AvecCopyright = !Textes.Copyright().empty();
    const TBloc Copyright = AvecCopyright ? BlocCopyright(M, Textes, Gauche, Largeur) : TBloc();
    const double Pied = AvecCopyright ? Copyright.Hauteur + EcartParagrapheMm : 0.0;
    const double BasTexte = Bas - Pied;

    std::vector<TPage> Pages(1);
    double Y = MargePageMm;
    for (const TBloc& B : Blocs) {
        // A block that does not fit starts the next page, unless it is the page's first.
        if (Paginee && Y + B.Hauteur > BasTexte && Y > MargePageMm) {
            Pages.emplace_back();
            Y = MargePageMm;
        }
        Place(Pages.back(), B, Y);
        Y += B.Hauteur;
    }
    if (Solution) {
        const double CoteSolution = std::clamp(Cote * 0.45, 3.0, 6.0);
        const TBloc S = BlocSolution(M, D, CoteSolution, Gauche, Largeur);
        if (!Paginee) {
            Place(Pages.back(), S, Y + EcartSolutionMm);
            Y += EcartSolutionMm + S.Hauteur;
        } else if (Y + EcartSolutionMm + S.Hauteur <= BasTexte) {
            // At the foot of the last page.
            Place(Pages.back(), S, BasTexte - S.Hauteur);
        } else {
            Pages.emplace_back();
            Place(Pages.back(), S, MargePageMm);
        }
    }
    if (AvecCopyright) {
        if (!Paginee)
            Place(Pages.back(), Copyright, Y + EcartParagrapheMm);
        else
            for (TPage& Page : Pages) Place(Page, Copyright, Bas - Copyright.Hauteur);
    }
    return Pages;
}

double HauteurFeuilleMm(const TDocumentMotsCroises& Document, bool Solution) {
    // The sheet is laid out once for its height: the lowest point of what it holds.
    const std::vector<TPage> Pages = MetEnPage(Document, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), false);
    const TMesureTexte M;
    double Bas = MargePageMm;
    for (const TElementPage& E : Pages.front().Elements) {
        if (E.Genre == TElementPage::TGenre::Grille)
            Bas = std::max(Bas, E.OrigineMm.y() +
                                    E.Geometrie.Taille(Document.Grille.Lignes(), Document.Grille.Colonnes()).height());
        else
            Bas = std::max(Bas, E.OrigineMm.y() + M.Interligne(E.Police) - M.Ascendante(E.Police));
    }
    return std::ceil(Bas + MargePageMm);
}

void DessinePage(QPainter& Peintre, const TPage& Page, const TGrille& Grille, double PixelsParMm) {
    const double K = PixelsParMm;
    Peintre.save();
    Peintre.setRenderHint(QPainter::Antialiasing);
    Peintre.setRenderHint(QPainter::TextAntialiasing);
    Peintre.setPen(Qt::black);
    for (const TElementPage& E : Page.Elements) {
        if (E.Genre == TElementPage::TGenre::Grille) {
            Peintre.save();
            Peintre.translate(E.OrigineMm.x() * K, E.OrigineMm.y() * K);
            DessineGrille(Peintre, Grille, E.Solution, K, E.Geometrie);
            Peintre.restore();
            continue;
        }
        Peintre.setFont(E.Police);
        Peintre.drawText(QPointF(E.OrigineMm.x() * K, E.OrigineMm.y() * K), E.Texte);
    }
    Peintre.restore();
}

bool ImprimeDocument(QPagedPaintDevice& Appareil, const TDocumentMotsCroises& Document, bool Solution) {
    const QSizeF Papier = Appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const std::vector<TPage> Pages =
        MetEnPage(Document, Solution, Papier.isEmpty() ? QSizeF(LargeurA4Mm, HauteurA4Mm) : Papier, true);
    QPainter Peintre;
    if (!Peintre.begin(&Appareil)) return false;
    const double K = Appareil.logicalDpiX() / 25.4;
    for (std::size_t I = 0; I < Pages.size(); ++I) {
        if (I > 0 && !Appareil.newPage()) return false;
        DessinePage(Peintre, Pages[I], Document.Grille, K);
    }
    return Peintre.end();
}

}  // namespace verbarium
