// SPDX-License-Identifier: MPL-2.0
// The ipuz readers' shared JSON helpers.
#include "export/ipuzjson.h"

#include <cmath>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include "core/declarations.h"
#include "core/grille.h"
#include "export/ipuz.h"

namespace verbarium {

std::optional<QByteArray> LitOctetsIpuz(const QString& Chemin, QString& Erreur) {
    const QFileInfo Info(Chemin);
    QFile Fichier(Chemin);
    if (!Info.isFile() || !Fichier.open(QIODevice::ReadOnly)) {
        Erreur = QStringLiteral("« %1 » n'a pas pu être lu").arg(Chemin);
        return std::nullopt;
    }
    if (Info.size() > TailleMaxIpuz) {
        Erreur = QStringLiteral("« %1 » est trop grand pour une grille").arg(Chemin);
        return std::nullopt;
    }
    return Fichier.read(TailleMaxIpuz + 1);
}

QByteArray SansEnveloppeIpuz(QByteArray Octets) {
    if (Octets.startsWith("\xEF\xBB\xBF")) Octets.remove(0, 3);
    Octets = Octets.trimmed();
    // The format's own examples: ipuz({ ... }) or ipuz({ ... });
    if (Octets.startsWith("ipuz(")) {
        Octets.remove(0, 5);
        if (Octets.endsWith(';')) Octets.chop(1);
        Octets = Octets.trimmed();
        if (Octets.endsWith(')')) Octets.chop(1);
    }
    return Octets;
}

std::optional<std::int32_t> EntierJson(const QJsonValue& V) {
    if (V.isDouble()) {
        const double D = V.toDouble();
        if (std::isfinite(D) && D == std::floor(D) && std::abs(D) < 1e9) return static_cast<std::int32_t>(D);
        return std::nullopt;
    }
    if (V.isString()) {
        std::int32_t N = 0;
        const QString S = V.toString().trimmed();
        if (!S.isEmpty() && S.at(0).isDigit() && LitLongint(S.toStdString(), N)) return N;
    }
    return std::nullopt;
}

QString TexteJson(const QJsonValue& V) {
    if (V.isString()) return V.toString();
    if (V.isDouble()) return QString::number(V.toDouble());
    return {};
}

namespace {

void NoteStyle(const QJsonObject& O, TMarquesIpuz& Marques) {
    const QJsonValue Style = O.value(QStringLiteral("style"));
    if (!Style.isUndefined() && !Style.isNull()) Marques.Decoration = true;
}

bool CasePuzzle(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                QString& Refus, int Profondeur) {
    Bloc = false;
    if (V.isNull() || V.isUndefined()) {
        Bloc = true;
        return true;
    }
    if (V.isString() || V.isDouble()) {
        Bloc = TexteJson(V) == Marques.Bloc;
        return true;
    }
    if (V.isObject() && Profondeur == 0) {
        const QJsonObject O = V.toObject();
        NoteStyle(O, Marques);
        return !O.contains(QStringLiteral("cell")) ||
               CasePuzzle(O.value(QStringLiteral("cell")), Lig, Col, Marques, Bloc, Refus, 1);
    }
    Refus = QStringLiteral("la case (%1) de la grille est illisible").arg(CaseIpuz(Lig, Col));
    return false;
}

bool CaseSolution(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                  char& Lettre, QString& Refus, int Profondeur) {
    Bloc = false;
    Lettre = 0;
    if (V.isNull() || V.isUndefined()) return true;
    if (V.isString() || V.isDouble()) {
        const QString S = TexteJson(V).trimmed();
        Bloc = S == Marques.Bloc;
        if (Bloc || S.isEmpty() || S == Marques.Vide || (V.isDouble() && V.toDouble() == 0)) return true;
        const std::string Octets = S.toStdString();
        Lettre = TGrille::LettreDeTexte(Octets);
        if (Lettre != 0) return true;
        if (PlieAccents(Octets).size() > 1)
            Refus = QStringLiteral(
                        "la case (%1) contient « %2 » : une case à plusieurs lettres (rébus) ne peut pas "
                        "être représentée")
                        .arg(CaseIpuz(Lig, Col), S.left(20));
        else
            Refus = QStringLiteral("la case (%1) de la solution contient « %2 », qui n'est pas une lettre")
                        .arg(CaseIpuz(Lig, Col), S.left(20));
        return false;
    }
    if (V.isObject() && Profondeur == 0) {
        const QJsonObject O = V.toObject();
        NoteStyle(O, Marques);
        return CaseSolution(O.value(QStringLiteral("value")), Lig, Col, Marques, Bloc, Lettre, Refus, 1);
    }
    Refus = QStringLiteral("la case (%1) de la solution est illisible").arg(CaseIpuz(Lig, Col));
    return false;
}

}  // namespace

QString CaseIpuz(std::int32_t Lig, std::int32_t Col) {
    return QStringLiteral("ligne %1, colonne %2").arg(Lig).arg(Col);
}

bool CasePuzzleIpuz(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                    QString& Refus) {
    return CasePuzzle(V, Lig, Col, Marques, Bloc, Refus, 0);
}

bool CaseSolutionIpuz(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                      char& Lettre, QString& Refus) {
    return CaseSolution(V, Lig, Col, Marques, Bloc, Lettre, Refus, 0);
}

}  // namespace verbarium
