// SPDX-License-Identifier: MPL-2.0
// The printed arrow-word page: each definition fitted to its square on a reference device, the
// arrows and the grids placed page by page, then drawn.
#include "export/pagefleches.h"

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/declarations.h"
#include "export/ipuzfleches.h"
#include "export/mesuretexte.h"

namespace verbarium {

namespace {

constexpr double PointsParMm = 72.0 / 25.4;
// The definitions' type, largest first: the first that holds the whole text is used.
constexpr std::array<double, 4> TaillesDefinition = {6.5, 6.0, 5.5, 5.0};
// Room kept for the title and the author when the squares' side is chosen.
constexpr double ReserveTitreMm = 25.0;
constexpr double EcartTitreMm = 6.0;
constexpr double EcartSolutionMm = 10.0;
constexpr double EcartRubriqueMm = 1.2;
// Parts of a square's side: the text's margin, the arrow's shaft, bend and head.
constexpr double PartMarge = 0.05;
constexpr double MargeMinMm = 0.4;
constexpr double PartTrait = 0.12;
constexpr double PartCoude = 0.10;
constexpr double PartPointe = 0.08;
constexpr double PartDemiPointe = 0.05;
constexpr double PartLettre = 0.6;
constexpr double TraitFinMm = 0.25;
constexpr double CadreMm = 0.6;
const QString Ellipse = QStringLiteral("…");

// The narrow face of fonts-liberation, which the package recommends already.
QFont PoliceDefinition(double Points) { return PoliceImprimee(QStringLiteral("Liberation Sans Narrow"), Points); }

QFont PoliceTexte(double Points, bool Gras = false, bool Italique = false) {
    return PoliceImprimee(QStringLiteral("DejaVu Sans"), Points, Gras, Italique);
}

// How many lines of the type a zone of that height holds, at most four.
std::int32_t Capacite(const TMesureTexte& M, const QFont& F, double HauteurMm) {
    const double H = M.Hauteur(F);
    if (HauteurMm < H) return 0;
    const auto N = static_cast<std::int32_t>(std::floor((HauteurMm - H) / M.Interligne(F))) + 1;
    return std::min(N, NbMaxLignesDefinition);
}

// The text's lines centred in the zone, one below the other, the block centred too.
void Centre(const TMesureTexte& M, TTexteDefinition& T) {
    const double Pas = M.Interligne(T.Police);
    const double H = M.Hauteur(T.Police);
    const auto N = static_cast<double>(T.Lignes.size());
    const double Haut = T.ZoneMm.center().y() - ((N - 1) * Pas + H) / 2;
    for (std::size_t I = 0; I < T.Lignes.size(); ++I) {
        const double L = M.Largeur(T.Police, T.Lignes[I]);
        const QRectF Rect(T.ZoneMm.center().x() - L / 2, Haut + static_cast<double>(I) * Pas, L, H);
        T.RectsMm.push_back(Rect);
        T.OriginesMm.emplace_back(Rect.left(), Rect.top() + M.Ascendante(T.Police));
    }
}

// The largest type that holds the whole text without cutting a word; else the largest that holds
// it cut; else the smallest, with the lines that fit, the last ending with "…".
TTexteDefinition PlaceTexte(const TMesureTexte& M, const TRepereDefinition& Repere, const QString& Texte,
                            const QRectF& Zone) {
    TTexteDefinition T;
    T.Repere = Repere;
    T.ZoneMm = Zone;
    T.Police = PoliceDefinition(TaillesDefinition.back());
    if (Texte.trimmed().isEmpty()) return T;
    // No square holds this many characters at any size (four lines of 12 mm at 5 points hold
    // about a hundred): a longer text is laid out from its start, and is too long whatever
    // follows, so that a file of huge definitions costs no more than one of long ones.
    constexpr qsizetype NbMaxCaracteres = 240;
    const QString Debut = Texte.left(NbMaxCaracteres);
    struct TEssai {
        QFont Police;
        std::vector<QString> Lignes;
        std::int32_t Possibles = 0;
    };
    std::optional<TEssai> Choix;
    std::optional<TEssai> AvecCoupe;
    for (const double Taille : TaillesDefinition) {
        TEssai E{PoliceDefinition(Taille), {}, 0};
        bool Coupe = false;
        E.Lignes = M.Lignes(E.Police, Debut, Zone.width(), &Coupe);
        E.Possibles = Capacite(M, E.Police, Zone.height());
        T.LignesNecessaires = static_cast<std::int32_t>(E.Lignes.size());
        T.LignesPossibles = E.Possibles;
        if (T.LignesNecessaires > E.Possibles) continue;
        if (!Coupe) {
            Choix = std::move(E);
            break;
        }
        if (!AvecCoupe) AvecCoupe = std::move(E);
    }
    if (!Choix) Choix = std::move(AvecCoupe);
    const bool Choisi = Choix.has_value();
    if (Choisi) {
        T.Police = Choix->Police;
        T.Lignes = std::move(Choix->Lignes);
        T.LignesNecessaires = static_cast<std::int32_t>(T.Lignes.size());
        T.LignesPossibles = Choix->Possibles;
    }
    if (!Choisi) {
        T.Lignes = M.Lignes(T.Police, Debut, Zone.width());
        T.Lignes.resize(static_cast<std::size_t>(T.LignesPossibles));
        if (!T.Lignes.empty()) {
            QString& Derniere = T.Lignes.back();
            while (!Derniere.isEmpty() && M.Largeur(T.Police, Derniere + Ellipse) > Zone.width()) Derniere.chop(1);
            Derniere = Derniere.trimmed() + Ellipse;
        }
        T.TropLongue = true;
    }
    Centre(M, T);
    return T;
}

// The arrow of definition Rang of the square Case (of side C), which holds NbDefinitions.
TFlechePlacee PlaceFleche(const TRepereDefinition& Repere, TFleche Fleche, const QRectF& Case,
                          const std::vector<TDefinitionFleche>& Definitions) {
    const double C = Case.width();
    const double Trait = PartTrait * C;
    const double Coude = PartCoude * C;
    const double Pointe = PartPointe * C;
    const double Demi = PartDemiPointe * C;
    const auto Quart = [&](std::int32_t Rang) { return C / 4 + Rang * C / 2; };
    TFlechePlacee F;
    F.Repere = Repere;
    F.Fleche = Fleche;
    QPointF Bout;
    bool VersDroite = true;
    if (CommenceADroite(Fleche)) {
        // Out of the right side, level with its own half when the square holds two.
        const double Y = Case.top() + (Definitions.size() == 2 ? Quart(Repere.Rang) : C / 2);
        const QPointF Depart(Case.right(), Y);
        if (Fleche == TFleche::Droite) {
            Bout = Depart + QPointF(Trait, 0);
            F.TraitMm << Depart << Bout;
        } else {
            Bout = Depart + QPointF(Coude, Coude);
            F.TraitMm << Depart << Depart + QPointF(Coude, 0) << Bout;
            VersDroite = false;
        }
    } else {
        // Out of the bottom side, each at its own quarter when both of the square's leave there.
        const auto Bas = std::count_if(Definitions.begin(), Definitions.end(),
                                       [](const TDefinitionFleche& D) { return !CommenceADroite(D.Fleche); });
        const double X = Case.left() + (Bas == 2 ? Quart(Repere.Rang) : C / 2);
        const QPointF Depart(X, Case.bottom());
        if (Fleche == TFleche::Bas) {
            Bout = Depart + QPointF(0, Trait);
            F.TraitMm << Depart << Bout;
            VersDroite = false;
        } else {
            Bout = Depart + QPointF(Coude, Coude);
            F.TraitMm << Depart << Depart + QPointF(0, Coude) << Bout;
        }
    }
    if (VersDroite)
        F.PointeMm << Bout + QPointF(0, -Demi) << Bout + QPointF(Pointe, 0) << Bout + QPointF(0, Demi);
    else
        F.PointeMm << Bout + QPointF(-Demi, 0) << Bout + QPointF(0, Pointe) << Bout + QPointF(Demi, 0);
    return F;
}

TGrilleFlechesPlacee PlaceGrille(const TMesureTexte& M, const TGrilleFleches& G, QPointF Origine, double Cote,
                                 bool Solution) {
    TGrilleFlechesPlacee P;
    P.OrigineMm = Origine;
    P.Cote = Cote;
    P.Lignes = G.Lignes();
    P.Colonnes = G.Colonnes();
    P.Solution = Solution;
    if (Solution) return P;
    const double Marge = std::max(MargeMinMm, PartMarge * Cote);
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            const std::vector<TDefinitionFleche>& Definitions = G.Definitions(L, C);
            const QRectF Case = P.RectCase(L, C);
            const double Milieu = Case.top() + Cote / 2;
            if (Definitions.size() == 2) P.Separations.emplace_back(Case.left(), Milieu, Case.right(), Milieu);
            for (std::size_t K = 0; K < Definitions.size(); ++K) {
                const TRepereDefinition Repere{L, C, static_cast<std::int32_t>(K)};
                QRectF Zone = Case.adjusted(Marge, Marge, -Marge, -Marge);
                if (Definitions.size() == 2) {
                    const double Demi = Cote / 2 - Marge - Marge / 2;
                    Zone = QRectF(Case.left() + Marge, K == 0 ? Case.top() + Marge : Milieu + Marge / 2,
                                  Cote - 2 * Marge, Demi);
                }
                P.Definitions.push_back(PlaceTexte(M, Repere, QString::fromStdString(Definitions[K].Texte), Zone));
                if (G.FenteDe(Repere).Long > 0)
                    P.Fleches.push_back(PlaceFleche(Repere, Definitions[K].Fleche, Case, Definitions));
            }
        }
    return P;
}

// Lines of a centred text, each as a page element from Y down; the height they take.
double AjouteCentre(TPage& Page, const TMesureTexte& M, const QFont& F, const QString& Texte, double Gauche,
                    double Largeur, double Y) {
    double H = 0;
    for (const QString& Ligne : M.Lignes(F, Texte, Largeur)) {
        TElementPage E;
        E.Genre = TElementPage::TGenre::Texte;
        E.OrigineMm = QPointF(Gauche + (Largeur - M.Largeur(F, Ligne)) / 2, Y + H + M.Ascendante(F));
        E.Texte = Ligne;
        E.Police = F;
        Page.Elements.push_back(E);
        H += M.Interligne(F);
    }
    return H;
}

QRectF EnPixels(const QRectF& Mm, double K) { return {Mm.x() * K, Mm.y() * K, Mm.width() * K, Mm.height() * K}; }

QPolygonF EnPixels(const QPolygonF& Mm, double K) {
    QPolygonF R;
    for (const QPointF& P : Mm) R << P * K;
    return R;
}

void DessinePlacee(QPainter& Peintre, const TGrilleFlechesPlacee& P, const TGrilleFleches& G, double K) {
    Peintre.save();
    Peintre.fillRect(EnPixels(P.RectGrille(), K), Qt::white);
    const QColor Fond = P.Solution ? QColor(190, 190, 190) : QColor(232, 232, 232);
    for (std::int32_t L = 1; L <= P.Lignes; ++L)
        for (std::int32_t C = 1; C <= P.Colonnes; ++C)
            if (G.EstDefinition(L, C)) Peintre.fillRect(EnPixels(P.RectCase(L, C), K), Fond);

    const QRectF Zone = EnPixels(P.RectGrille(), K);
    Peintre.setPen(QPen(Qt::black, TraitFinMm * K, Qt::SolidLine, Qt::FlatCap));
    for (std::int32_t C = 2; C <= P.Colonnes; ++C) {
        const double X = P.RectCase(1, C).left() * K;
        Peintre.drawLine(QPointF(X, Zone.top()), QPointF(X, Zone.bottom()));
    }
    for (std::int32_t L = 2; L <= P.Lignes; ++L) {
        const double Y = P.RectCase(L, 1).top() * K;
        Peintre.drawLine(QPointF(Zone.left(), Y), QPointF(Zone.right(), Y));
    }
    Peintre.setPen(QPen(Qt::black, TraitFinMm * 0.8 * K, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& S : P.Separations) Peintre.drawLine(S.p1() * K, S.p2() * K);
    Peintre.setPen(QPen(Qt::black, CadreMm * K, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Peintre.setBrush(Qt::NoBrush);
    Peintre.drawRect(Zone);

    Peintre.setPen(Qt::black);
    for (const TTexteDefinition& T : P.Definitions) {
        Peintre.setFont(T.Police);
        for (std::size_t I = 0; I < T.Lignes.size(); ++I) Peintre.drawText(T.OriginesMm[I] * K, T.Lignes[I]);
    }
    Peintre.setPen(
        QPen(Qt::black, std::max(TraitFinMm, 0.025 * P.Cote) * K, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (const TFlechePlacee& F : P.Fleches) Peintre.drawPolyline(EnPixels(F.TraitMm, K));
    Peintre.setPen(Qt::NoPen);
    Peintre.setBrush(Qt::black);
    for (const TFlechePlacee& F : P.Fleches) Peintre.drawPolygon(EnPixels(F.PointeMm, K));

    if (P.Solution) {
        QFont F = PoliceTexte(PartLettre * P.Cote * PointsParMm);
        Peintre.setFont(F);
        Peintre.setPen(Qt::black);
        for (std::int32_t L = 1; L <= P.Lignes; ++L)
            for (std::int32_t C = 1; C <= P.Colonnes; ++C)
                if (const char Lettre = G.Lettre(L, C); Lettre != 0)
                    Peintre.drawText(EnPixels(P.RectCase(L, C), K), Qt::AlignCenter, QString(QLatin1Char(Lettre)));
    }
    Peintre.restore();
}

QString TitreFleches(const TGrilleFleches& G, bool Solution) {
    if (!G.Titre().empty()) return QString::fromStdString(G.Titre());
    return Solution ? QStringLiteral("Grille de mots fléchés (solution)") : QStringLiteral("Grille de mots fléchés");
}

void DessineFeuilleFleches(QPainter& Peintre, const TGrilleFleches& G, bool Solution, double K) {
    Peintre.fillRect(QRectF(0, 0, LargeurA4Mm * K, HauteurFeuilleFlechesMm(G, Solution) * K), Qt::white);
    DessinePageFleches(Peintre, MetEnPageFleches(G, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), false).front(), G, K);
}

// G must outlive the result.
TDessinExport DessinFleches(const TGrilleFleches& G, bool Solution) {
    return {TitreFleches(G, Solution),
            [&G, Solution](QPagedPaintDevice& Appareil) { return ImprimeFleches(Appareil, G, Solution); },
            QSizeF(LargeurA4Mm, HauteurFeuilleFlechesMm(G, Solution)),
            [&G, Solution](QPainter& Peintre, double K) { DessineFeuilleFleches(Peintre, G, Solution, K); }};
}

}  // namespace

TGrilleFlechesPlacee PlaceGrilleFleches(const TGrilleFleches& Grille, QPointF OrigineMm, double CoteMm, bool Solution) {
    return PlaceGrille(TMesureTexte(), Grille, OrigineMm, CoteMm, Solution);
}

void DessineGrilleFleches(QPainter& Peintre, const TGrilleFlechesPlacee& Placee, const TGrilleFleches& Grille,
                          double PixelsParMm) {
    DessinePlacee(Peintre, Placee, Grille, PixelsParMm);
}

QRectF TGrilleFlechesPlacee::RectCase(std::int32_t Lig, std::int32_t Col) const {
    return {OrigineMm.x() + (Col - 1) * Cote, OrigineMm.y() + (Lig - 1) * Cote, Cote, Cote};
}

QRectF TGrilleFlechesPlacee::RectGrille() const { return {OrigineMm, QSizeF(Colonnes * Cote, Lignes * Cote)}; }

double CoteFlechesMm(std::int32_t Lignes, std::int32_t Colonnes, QSizeF PapierMm) {
    const double Largeur = PapierMm.width() - 2 * MargePageMm;
    const double Hauteur = PapierMm.height() - 2 * MargePageMm - ReserveTitreMm;
    return std::min(
        {CoteFlechesMaxMm, Largeur / std::max(Colonnes, std::int32_t{1}), Hauteur / std::max(Lignes, std::int32_t{1})});
}

std::vector<TPageFleches> MetEnPageFleches(const TGrilleFleches& G, bool Solution, QSizeF PapierMm, bool Paginee) {
    const TMesureTexte M;
    const double Gauche = MargePageMm;
    const double Largeur = PapierMm.width() - 2 * MargePageMm;
    const double Bas = PapierMm.height() - MargePageMm;
    const double Cote = CoteFlechesMm(G.Lignes(), G.Colonnes(), PapierMm);

    std::vector<TPageFleches> Pages(1);
    double Y = MargePageMm;
    if (!G.Titre().empty() || !G.Auteur().empty()) {
        if (!G.Titre().empty())
            Y += AjouteCentre(Pages[0].Textes, M, PoliceTexte(18, true), QString::fromStdString(G.Titre()), Gauche,
                              Largeur, Y);
        if (!G.Auteur().empty())
            Y += AjouteCentre(Pages[0].Textes, M, PoliceTexte(11, false, true), QString::fromStdString(G.Auteur()),
                              Gauche, Largeur, Y);
        Y += EcartTitreMm;
    }
    const double LargeurGrille = G.Colonnes() * Cote;
    Pages[0].Grilles.push_back(PlaceGrille(M, G, QPointF(Gauche + (Largeur - LargeurGrille) / 2, Y), Cote, false));
    Y += G.Lignes() * Cote;

    if (Solution) {
        const double CoteSolution = std::clamp(Cote * 0.45, 3.5, 6.0);
        const QFont Rubrique = PoliceTexte(10, true);
        const double Bloc = M.Interligne(Rubrique) + EcartRubriqueMm + G.Lignes() * CoteSolution;
        double Haut = Y + EcartSolutionMm;
        if (Paginee && Haut + Bloc > Bas) {
            Pages.emplace_back();
            Haut = MargePageMm;
        } else if (Paginee) {
            Haut = Bas - Bloc;  // at the foot of the page
        }
        TPageFleches& Page = Pages.back();
        Haut += AjouteCentre(Page.Textes, M, Rubrique, QStringLiteral("Solution"), Gauche, Largeur, Haut);
        Haut += EcartRubriqueMm;
        const double LargeurSolution = G.Colonnes() * CoteSolution;
        Page.Grilles.push_back(
            PlaceGrille(M, G, QPointF(Gauche + (Largeur - LargeurSolution) / 2, Haut), CoteSolution, true));
    }
    return Pages;
}

double HauteurFeuilleFlechesMm(const TGrilleFleches& G, bool Solution) {
    const std::vector<TPageFleches> Pages = MetEnPageFleches(G, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), false);
    const TMesureTexte M;
    double Bas = MargePageMm;
    for (const TGrilleFlechesPlacee& P : Pages.front().Grilles) Bas = std::max(Bas, P.RectGrille().bottom());
    for (const TElementPage& E : Pages.front().Textes.Elements)
        Bas = std::max(Bas, E.OrigineMm.y() + M.Interligne(E.Police) - M.Ascendante(E.Police));
    return std::ceil(Bas + MargePageMm);
}

void DessinePageFleches(QPainter& Peintre, const TPageFleches& Page, const TGrilleFleches& Grille, double PixelsParMm) {
    Peintre.save();
    Peintre.setRenderHint(QPainter::Antialiasing);
    Peintre.setRenderHint(QPainter::TextAntialiasing);
    DessinePage(Peintre, Page.Textes, TGrille(), PixelsParMm);
    for (const TGrilleFlechesPlacee& P : Page.Grilles) DessinePlacee(Peintre, P, Grille, PixelsParMm);
    Peintre.restore();
}

bool ImprimeFleches(QPagedPaintDevice& Appareil, const TGrilleFleches& Grille, bool Solution) {
    const QSizeF Papier = Appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const std::vector<TPageFleches> Pages =
        MetEnPageFleches(Grille, Solution, Papier.isEmpty() ? QSizeF(LargeurA4Mm, HauteurA4Mm) : Papier, true);
    QPainter Peintre;
    if (!Peintre.begin(&Appareil)) return false;
    const double K = Appareil.logicalDpiX() / 25.4;
    for (std::size_t I = 0; I < Pages.size(); ++I) {
        if (I > 0 && !Appareil.newPage()) return false;
        DessinePageFleches(Peintre, Pages[I], Grille, K);
    }
    return Peintre.end();
}

std::vector<TDefinitionTropLongue> DefinitionsTropLongues(const TGrilleFleches& Grille) {
    std::vector<TDefinitionTropLongue> R;
    const std::vector<TPageFleches> Pages = MetEnPageFleches(Grille, false, QSizeF(LargeurA4Mm, HauteurA4Mm), true);
    for (const TTexteDefinition& T : Pages.front().Grilles.front().Definitions)
        if (T.TropLongue) R.push_back({T.Repere, T.LignesNecessaires, T.LignesPossibles});
    return R;
}

std::string MessageTropLongue(const TDefinitionTropLongue& Trop) {
    return std::string(Trop.Repere.Rang == 0 ? "la définition" : "la deuxième définition") + " de la case ligne " +
           LongIntToString(Trop.Repere.Lig) + ", colonne " + LongIntToString(Trop.Repere.Col) +
           " est trop longue pour sa case (" + LongIntToString(Trop.LignesNecessaires) + " lignes pour " +
           LongIntToString(Trop.LignesPossibles) + ").";
}

QByteArray ContenuExportFleches(const TGrilleFleches& Grille, TFormatExport Format, const TOptionsExport& Options) {
    switch (Format) {
        case TFormatExport::Pdf:
        case TFormatExport::Svg:
        case TFormatExport::Png:
            return ContenuDessin(DessinFleches(Grille, Options.Solution), Format, Options.Dpi);
        case TFormatExport::Ipuz:
            return EcritIpuzFleches(Grille);
        case TFormatExport::Texte:
            return QByteArray::fromStdString(Grille.Texte());
    }
    return {};
}

QString ExporteFleches(const TGrilleFleches& Grille, const QString& Chemin, const TOptionsExport& Options) {
    return EcritExport(Chemin, Options, [&Grille, &Options](TFormatExport Format) {
        return ContenuExportFleches(Grille, Format, Options);
    });
}

}  // namespace verbarium
