// The per-length tables, the error list and the two list loaders.
#include "dicofichier.h"

#include <utility>

TMsgErr MsgErr;

namespace {

template <int N>
TVueDico Vue() {
    return {N, Taille[N], Dico<N>.Mot.data(), &Dico<N>.NbreCommuns, &Dico<N>.NbreTotal};
}

template <std::size_t... I>
std::array<TVueDico, LongueurMax + 1> FaitVues(std::index_sequence<I...>) {
    return {TVueDico{}, Vue<static_cast<int>(I) + 1>()...};
}

const std::array<TVueDico, LongueurMax + 1> Vues = FaitVues(std::make_index_sequence<LongueurMax>{});

}  // namespace

TVueDico TableDico(int N) { return Vues[static_cast<std::size_t>(N)]; }

void VideDicos() {
    for (int N = 1; N <= LongueurMax; ++N) {
        *Vues[static_cast<std::size_t>(N)].NbreCommuns = 0;
        *Vues[static_cast<std::size_t>(N)].NbreTotal = 0;
    }
}

void AjouteMsgErr(const std::string& Message) {
    if (MsgErr.Nbre < NbreMaxMsgErr) ++MsgErr.Nbre;
    MsgErr.Texto[static_cast<std::size_t>(MsgErr.Nbre)] = Message;
}

// TODO(loaders): MsgDicoPlein, ChargeCommuns, ChargePropres.
