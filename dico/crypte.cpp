// SPDX-License-Identifier: MPL-2.0
// The keyed stream of Noms_propres.dat: one MT19937 draw per enciphered byte.
#include "dico/crypte.h"

namespace verbarium {

namespace {

// Enciphered bytes lie in this range; nothing else takes a draw.
constexpr unsigned PremierChiffre = 48;
constexpr unsigned DernierChiffre = 122;
constexpr std::uint32_t Amplitude = 50;
constexpr unsigned Decalage = 17;

}  // namespace

std::uint32_t TFluxCle::Random(std::uint32_t Borne) {
    // Scaling, not a remainder: the file format depends on this exact mapping.
    const std::uint64_t U = static_cast<std::uint32_t>(m_generateur());
    return static_cast<std::uint32_t>((U * Borne) >> 32);
}

unsigned char TFluxCle::DecodeChar(unsigned char C) {
    if (C < PremierChiffre || C > DernierChiffre) return '-';
    const std::uint32_t R = Random(Amplitude);
    return static_cast<unsigned char>(C + Decalage - R);
}

unsigned char TFluxCle::EncodeChar(unsigned char P) {
    const std::uint32_t R = Random(Amplitude);
    return static_cast<unsigned char>(P - Decalage + R);
}

std::string ChiffreNoms(const std::vector<std::string>& Noms) {
    TFluxCle Flux;
    std::string Contenu;
    for (const std::string& Nom : Noms) {
        for (const char C : Nom) Contenu += static_cast<char>(Flux.EncodeChar(static_cast<unsigned char>(C)));
        Contenu += "\r\n";
    }
    return Contenu;
}

}  // namespace verbarium
