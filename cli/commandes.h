// SPDX-License-Identifier: MPL-2.0
// The sub-commands of verbarium-cli; each returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace verbarium {

// Arguments after the sub-command's name.
int CommandeCherche(const std::vector<std::string>& Args);
int CommandeStats(const std::vector<std::string>& Args);
int CommandeCroise(const std::vector<std::string>& Args);
int CommandeExporte(const std::vector<std::string>& Args);
int CommandeVerifie(const std::vector<std::string>& Args);
int CommandeRemplit(const std::vector<std::string>& Args);
int CommandeAnalyse(const std::vector<std::string>& Args);
int CommandeConjugue(const std::vector<std::string>& Args);

}  // namespace verbarium
