// SPDX-License-Identifier: MPL-2.0
// The one reader of a verbarium-cli command's arguments: names, options with their values and
// flags, one at a time in the order given, so that a command stops at the first it refuses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium {

// How a command's arguments are told apart.
struct TReglesArguments {
    // An argument that starts with this is an option, any other a name; with an empty prefix,
    // every argument is an option.
    std::string_view Prefixe = "--";
    // "-" alone is a name, even when the prefix is "-".
    bool TiretSeulEstNom = false;
    // Options that take no value.
    std::vector<std::string_view> Drapeaux;
    // "--nom=valeur" gives an option starting with "--" its value in one argument; otherwise an
    // option's value is always the next argument, whatever it holds (even "-5").
    bool ValeurApresEgal = true;
    // "--help" and "-h" ask for the usage line.
    bool Aide = false;
};

enum class TSorteArgument {
    Fin,         // no argument left
    Nom,         // Texte is the name
    Drapeau,     // Texte is the flag
    Option,      // Texte is the option, Valeur its value
    SansValeur,  // Texte is an option given last, without its value
    Aide,        // "--help" or "-h"
};

struct TArgument {
    TSorteArgument Sorte = TSorteArgument::Fin;
    std::string Texte;
    std::string Valeur;
};

class TLecteurArguments {
public:
    // Args must outlive the reader.
    TLecteurArguments(const std::vector<std::string>& Args, TReglesArguments Regles);
    // The next argument (an option takes its value with it); Fin after the last, and for ever.
    TArgument Suivant();

private:
    const std::vector<std::string>& m_args;
    TReglesArguments m_regles;
    std::size_t m_suivant = 0;
};

}  // namespace verbarium
