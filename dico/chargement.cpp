// SPDX-License-Identifier: MPL-2.0
// The loading of both lists, through the cache image when it is current, then the user's words.
#include "dico/chargement.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dico/cache.h"
#include "dico/dicofichier.h"
#include "dico/notes.h"

namespace verbarium {

namespace {

bool EstMot(std::string_view Mot) {
    return !Mot.empty() && Mot.size() <= static_cast<std::size_t>(LongueurMax) &&
           std::all_of(Mot.begin(), Mot.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

// Puts the user's words that neither list holds behind the common nouns of their tables, moving
// the proper nouns (letters, notes, lemmas) behind them. Returns how many went in.
std::size_t AjouteMotsUtilisateur(TLexique& Lexique, const std::vector<TMotUtilisateur>& Mots) {
    std::array<std::vector<const TMotUtilisateur*>, LongueurMax + 1> ParLongueur;
    for (const TMotUtilisateur& M : Mots)
        if (EstMot(M.Mot)) ParLongueur[M.Mot.size()].push_back(&M);
    std::size_t Ajoutes = 0;
    for (int N = 1; N <= LongueurMax; ++N) {
        const auto L = static_cast<std::size_t>(N);
        if (ParLongueur[L].empty()) continue;
        const TVueDico Vue = Lexique.Table(N);
        std::vector<const TMotUtilisateur*> Nouveaux;
        {
            std::unordered_set<std::string_view> Listes;
            Listes.reserve(static_cast<std::size_t>(Vue.NbreTotal));
            for (std::int32_t I = 1; I <= Vue.NbreTotal; ++I) Listes.insert(Vue.Mot(I));
            for (const TMotUtilisateur* M : ParLongueur[L])
                if (Listes.insert(M->Mot).second) Nouveaux.push_back(M);
        }
        const auto Place = static_cast<std::size_t>(Vue.Capacite - Vue.NbreTotal);
        const std::size_t K = std::min(Nouveaux.size(), Place);
        if (K == 0) continue;
        const auto Communs = static_cast<std::size_t>(Vue.NbreCommuns);
        const auto Propres = static_cast<std::size_t>(Vue.NbreTotal - Vue.NbreCommuns);
        char* Lettres = Lexique.LettresTable(N);
        std::uint8_t* Notes = Lexique.NotesTable(N);
        TIdLemme* Lemmes = Lexique.LemmesTable(N);
        std::memmove(Lettres + (Communs + K) * L, Lettres + Communs * L, Propres * L);
        std::memmove(Notes + Communs + K, Notes + Communs, Propres);
        std::memmove(Lemmes + Communs + K, Lemmes + Communs, Propres * sizeof(TIdLemme));
        for (std::size_t J = 0; J < K; ++J) {
            const TMotUtilisateur& M = *Nouveaux[J];
            std::memcpy(Lettres + (Communs + J) * L, M.Mot.data(), L);
            Notes[Communs + J] = std::min(M.Note, NoteMax);
            Lemmes[Communs + J] = EstMot(M.Lemme) && M.Lemme != M.Mot ? Lexique.AjouteLemme(M.Lemme) : 0;
        }
        Lexique.NbreCommuns(N) += static_cast<std::int32_t>(K);
        Lexique.NbreTotal(N) += static_cast<std::int32_t>(K);
        Ajoutes += K;
    }
    return Ajoutes;
}

}  // namespace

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
    Bilan = {};
    Lexique.Vide();
    TCacheTables Cache(Options);
    Bilan.DuCache = Cache.Restaure(Lexique);
    // An image is only ever written from two lists that were both there.
    if (Bilan.DuCache) return;
    Lexique.PrepareTables(ToutesLongueurs);
    TBilanListe Communs = ChargeCommuns(Lexique, Options);
    TBilanListe Propres = ChargePropres(Lexique, Options);
    TBilanNotes Notes = ChargeNotes(Lexique, Options);
    Bilan.CommunsAbsents = Communs.Absente;
    Bilan.PropresAbsents = Propres.Absente;
    Bilan.MotsUtilisateurAjoutes = AjouteMotsUtilisateur(Lexique, Options.MotsUtilisateur);
    std::vector<std::string> Messages = std::move(Communs.Messages);
    const std::size_t NbreCommuns = Messages.size();
    for (std::vector<std::string>* Autres : {&Propres.Messages, &Notes.Messages})
        Messages.insert(Messages.end(), std::make_move_iterator(Autres->begin()),
                        std::make_move_iterator(Autres->end()));
    Lexique.FixeMessages(std::move(Messages), NbreCommuns, Notes.Messages.size());
    Cache.Enregistre(Lexique, Communs.Complete && Propres.Complete && Notes.Complete);
}

}  // namespace verbarium
