// SPDX-License-Identifier: MPL-2.0
// The loading of both lists, through the cache image when it is current.
#include "dico/chargement.h"

#include <utility>
#include <vector>

#include "dico/cache.h"
#include "dico/dicofichier.h"
#include "dico/notes.h"

namespace verbarium {

TLexique ChargeLexique(const TOptionsChargement& Options) {
    TBilanChargement Bilan;
    return ChargeLexique(Options, Bilan);
}

TLexique ChargeLexique(const TOptionsChargement& Options, TBilanChargement& Bilan) {
    TLexique Lexique;
    ChargeDans(Lexique, Options, Bilan);
    return Lexique;
}

void ChargeDans(TLexique& Lexique, const TOptionsChargement& Options, TBilanChargement& Bilan) {
    Lexique.Vide();
    TCacheTables Cache(Options);
    Bilan.DuCache = Cache.Restaure(Lexique);
    if (Bilan.DuCache) return;
    TBilanListe Communs = ChargeCommuns(Lexique, Options);
    TBilanListe Propres = ChargePropres(Lexique, Options);
    TBilanNotes Notes = ChargeNotes(Lexique, Options);
    std::vector<std::string> Messages = std::move(Communs.Messages);
    const std::size_t NbreCommuns = Messages.size();
    for (std::vector<std::string>* Autres : {&Propres.Messages, &Notes.Messages})
        Messages.insert(Messages.end(), std::make_move_iterator(Autres->begin()),
                        std::make_move_iterator(Autres->end()));
    Lexique.FixeMessages(std::move(Messages), NbreCommuns, Notes.Messages.size());
    Cache.Enregistre(Lexique, Communs.Complete && Propres.Complete && Notes.Complete);
}

}  // namespace verbarium
