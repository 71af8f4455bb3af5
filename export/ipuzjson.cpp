// SPDX-License-Identifier: MPL-2.0
// The ipuz readers' shared JSON helpers.
#include "export/ipuzjson.h"

#include <cmath>
#include <string>

#include "core/declarations.h"

namespace verbarium {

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

}  // namespace verbarium
