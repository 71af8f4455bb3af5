// SPDX-License-Identifier: MPL-2.0
// What the two ipuz readers (crossword and arrow word) share: the JSON document out of the
// file's bytes, whole numbers and texts as files write them.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace verbarium {

// The bytes without a byte-order mark, blanks around them, or the ipuz({ ... }) wrapper of the
// format's own examples.
QByteArray SansEnveloppeIpuz(QByteArray Octets);
// A whole number held as a JSON number or as a decimal string; nothing otherwise.
std::optional<std::int32_t> EntierJson(const QJsonValue& V);
// A string as it is, a number in decimal; empty for anything else.
QString TexteJson(const QJsonValue& V);

}  // namespace verbarium
