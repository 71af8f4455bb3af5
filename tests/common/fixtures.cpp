// SPDX-License-Identifier: MPL-2.0
// Small fixtures shared by the tests.
#include "common/fixtures.h"

namespace verbarium {

TLexique LexiqueDe(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres) {
    TLexique Lexique;
    for (const std::string& W : Communs) Lexique.AjouteMot(W, true);
    for (const std::string& W : Propres) Lexique.AjouteMot(W, false);
    return Lexique;
}

std::vector<std::string> Mots(const QStringList& Liste) {
    std::vector<std::string> R;
    for (const QString& Q : Liste) R.push_back(Q.toStdString());
    return R;
}

}  // namespace verbarium
