// SPDX-License-Identifier: MPL-2.0
// Start-up of the dictionary modules and the loading of both lists.
#include "dico/chargement.h"

#include "dico/cache.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"

namespace verbarium {


namespace {

void AjouteMessages(std::vector<std::string>& Messages) {
    for (std::int32_t I = 1; I <= MsgErr.Nbre && I <= NbreMaxMsgErr; ++I)
        Messages.push_back(MsgErr.Texto[static_cast<std::size_t>(I)]);
}

}  // namespace

void DemarreDictionnaires() {
    InitEsd();
    VideDicos();
    MsgErr.Nbre = 0;
}

std::vector<std::string> ChargeDictionnaires() {
    std::vector<std::string> Messages;
    TCacheTables Cache;
    if (Cache.Restaure(Messages)) return Messages;
    VideDicos();
    MsgErr.Nbre = 0;
    ChargeCommuns();
    AjouteMessages(Messages);
    const std::size_t NbreCommuns = Messages.size();
    MsgErr.Nbre = 0;
    ChargePropres();
    AjouteMessages(Messages);
    Cache.Enregistre(Messages, NbreCommuns);
    return Messages;
}

}  // namespace verbarium
