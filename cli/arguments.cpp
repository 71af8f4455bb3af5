// SPDX-License-Identifier: MPL-2.0
// The one reader of a verbarium-cli command's arguments.
#include "cli/arguments.h"

#include <algorithm>
#include <utility>

namespace verbarium {

TLecteurArguments::TLecteurArguments(const std::vector<std::string>& Args, TReglesArguments Regles)
    : m_args(Args), m_regles(std::move(Regles)) {}

TArgument TLecteurArguments::Suivant() {
    if (m_suivant >= m_args.size()) return {};
    const std::string& A = m_args[m_suivant++];
    if (m_regles.Aide && (A == "--help" || A == "-h")) return {TSorteArgument::Aide, A, {}};
    if (!A.starts_with(m_regles.Prefixe) || (m_regles.TiretSeulEstNom && A == "-")) return {TSorteArgument::Nom, A, {}};
    if (std::find(m_regles.Drapeaux.begin(), m_regles.Drapeaux.end(), A) != m_regles.Drapeaux.end())
        return {TSorteArgument::Drapeau, A, {}};
    if (const auto Egal = A.find('='); m_regles.ValeurApresEgal && A.starts_with("--") && Egal != std::string::npos)
        return {TSorteArgument::Option, A.substr(0, Egal), A.substr(Egal + 1)};
    if (m_suivant >= m_args.size()) return {TSorteArgument::SansValeur, A, {}};
    return {TSorteArgument::Option, A, m_args[m_suivant++]};
}

}  // namespace verbarium
