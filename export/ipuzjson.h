// SPDX-License-Identifier: MPL-2.0
// What the two ipuz readers (crossword and arrow word) share: the JSON document out of the
// file's bytes, whole numbers and texts as files write them, the cells of "puzzle" and "solution".
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace verbarium {

// The bytes of an .ipuz file: a regular file (a FIFO or a device never blocks) no larger than a
// grid can be; nothing, and in Erreur "« F » n'a pas pu être lu" or "« F » est trop grand pour
// une grille", otherwise.
std::optional<QByteArray> LitOctetsIpuz(const QString& Chemin, QString& Erreur);

// The bytes without a byte-order mark, blanks around them, or the ipuz({ ... }) wrapper of the
// format's own examples.
QByteArray SansEnveloppeIpuz(QByteArray Octets);
// A whole number held as a JSON number or as a decimal string; nothing otherwise.
std::optional<std::int32_t> EntierJson(const QJsonValue& V);
// A string as it is, a number in decimal; empty for anything else.
QString TexteJson(const QJsonValue& V);

// How a file marks its cells ("block", "empty"), and whether a cell it holds is styled.
struct TMarquesIpuz {
    QString Bloc = QStringLiteral("#");
    QString Vide = QStringLiteral("0");
    bool Decoration = false;
};

// "ligne 2, colonne 3", as the readers' sentences name a square.
QString CaseIpuz(std::int32_t Lig, std::int32_t Col);

// A cell of "puzzle": Bloc for the block mark or null; a label, a number, the empty mark or an
// object without a block "cell" is not one. False, and the sentence in Refus, when it cannot be
// read.
bool CasePuzzleIpuz(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                    QString& Refus);
// A cell of "solution": Bloc for the block mark; else Lettre is its letter folded as a typed one
// (é gives E), or 0 when it holds none (null, the empty mark, 0). False, and the sentence in
// Refus, for a rebus, something else than a letter, or what cannot be read.
bool CaseSolutionIpuz(const QJsonValue& V, std::int32_t Lig, std::int32_t Col, TMarquesIpuz& Marques, bool& Bloc,
                      char& Lettre, QString& Refus);

}  // namespace verbarium
