// SPDX-License-Identifier: MPL-2.0
// Words, letter sets, constraints and the number helpers.
#include "core/declarations.h"

#include <charconv>
#include <cstring>

namespace verbarium {

TStrMot::TStrMot(std::string_view S) {
    const std::size_t N = S.size() < TailleStrMot ? S.size() : std::size_t{TailleStrMot};
    if (N > 0) std::memcpy(Car.data(), S.data(), N);
    Long = static_cast<std::uint8_t>(N);
}

TEnsLettres TEnsLettres::Alphabet() {
    TEnsLettres E;
    for (unsigned char C = 'A'; C <= 'Z'; ++C) E.Inclut(C);
    return E;
}

char Caractere(std::string_view S) {
    if (S.size() == 1 && S[0] >= 'A' && S[0] <= 'Z') return S[0];
    return '?';
}

namespace {

char MajusculeAscii(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

}  // namespace

TContrainte StrMotToContrainte(const TStrMot& M) {
    static const TEnsLettres Toutes = TEnsLettres::Alphabet();
    TContrainte C;
    C.Nb = M.Long;
    for (int J = 1; J <= C.Nb; ++J) {
        const char Maj = MajusculeAscii(M[J]);
        const char Lettre = Caractere(std::string_view(&Maj, 1));
        auto& E = C.El[static_cast<std::size_t>(J)];
        if (Lettre == '?') {
            E = Toutes;
        } else {
            E = TEnsLettres{};
            E.Inclut(static_cast<unsigned char>(Lettre));
        }
    }
    return C;
}

bool Satisfait(std::string_view M, const TContrainte& Contrainte) {
    // A text longer than any pattern has no set for its extra positions.
    if (M.size() > TailleStrMot) return false;
    const std::size_t N = M.size();
    for (std::size_t J = 1; J <= N; ++J) {
        if (!Contrainte.El[J].Contient(static_cast<unsigned char>(M[J - 1]))) return false;
    }
    return true;
}

std::string LongIntToString(std::int32_t N) {
    char Tampon[16];
    const auto Fin = std::to_chars(Tampon, Tampon + sizeof Tampon, N).ptr;
    return std::string(Tampon, Fin);
}

bool LitLongint(std::string_view S, std::int32_t& Valeur) {
    Valeur = 0;
    std::size_t I = 0;
    while (I < S.size() && (S[I] == ' ' || S[I] == '\t')) ++I;
    bool Negatif = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
        Negatif = S[I] == '-';
        ++I;
    }
    if (I == S.size()) return false;  // no digit at all
    // The magnitude of -2^31 is the largest that fits; stop accumulating past it.
    constexpr std::int64_t Limite = std::int64_t{1} << 31;
    std::int64_t V = 0;
    for (; I < S.size(); ++I) {
        const char C = S[I];
        if (C < '0' || C > '9') return false;
        V = V * 10 + (C - '0');
        if (V > Limite) return false;
    }
    if (Negatif) V = -V;
    if (V > INT32_MAX) return false;
    Valeur = static_cast<std::int32_t>(V);
    return true;
}

std::int32_t StringToLongint(std::string_view S) {
    std::int32_t Valeur = 0;
    return LitLongint(S, Valeur) ? Valeur : 0;
}

namespace {

// The folding of U+00C0..U+00FF, by the second byte of its UTF-8 form with the case bit
// (0x20) cleared; nullptr for a letter the lists do not fold.
const char* PlieLatin1(unsigned char Octet) {
    switch (Octet & ~0x20U) {
        case 0x80:
        case 0x81:
        case 0x82:
        case 0x84:
            return "A";  // À Á Â Ä
        case 0x86:
            return "AE";  // Æ
        case 0x87:
            return "C";  // Ç
        case 0x88:
        case 0x89:
        case 0x8A:
        case 0x8B:
            return "E";  // È É Ê Ë
        case 0x8D:
        case 0x8E:
        case 0x8F:
            return "I";  // Í Î Ï
        case 0x91:
            return "N";  // Ñ
        case 0x93:
        case 0x94:
        case 0x96:
            return "O";  // Ó Ô Ö
        case 0x99:
        case 0x9A:
        case 0x9B:
        case 0x9C:
            return "U";  // Ù Ú Û Ü
        case 0x9F:
            return Octet == 0xBF ? "Y" : nullptr;  // ÿ (0x9F is ß)
        default:
            return nullptr;
    }
}

}  // namespace

std::string PlieAccents(std::string_view S) {
    std::string R;
    R.reserve(S.size());
    for (std::size_t I = 0; I < S.size(); ++I) {
        const auto C0 = static_cast<unsigned char>(S[I]);
        const auto C1 = I + 1 < S.size() ? static_cast<unsigned char>(S[I + 1]) : 0U;
        const char* Lettres = nullptr;
        if (C0 == 0xC3 && C1 >= 0x80 && C1 <= 0xBF)
            Lettres = PlieLatin1(static_cast<unsigned char>(C1));
        else if (C0 == 0xC5 && (C1 == 0x92 || C1 == 0x93))
            Lettres = "OE";  // Œ œ
        else if (C0 == 0xC5 && C1 == 0xB8)
            Lettres = "Y";  // Ÿ
        else if ((C0 == 0xCC && C1 >= 0x80 && C1 <= 0xBF) || (C0 == 0xCD && C1 >= 0x80 && C1 <= 0xAF))
            Lettres = "";  // a combining accent after its letter
        if (Lettres != nullptr) {
            R += Lettres;
            ++I;
        } else {
            R += S[I];
        }
    }
    return R;
}

std::string MajusculesAscii(std::string_view S) {
    std::string R(S);
    for (char& C : R) C = MajusculeAscii(C);
    return R;
}

}  // namespace verbarium
