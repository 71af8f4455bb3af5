// verbarium-cli croise: proposals for a slot of a saved crossword.
#include <iostream>

#include "commandes.h"

int CommandeCroise(const std::vector<std::string>&) {
    std::cerr << "verbarium-cli croise : pas encore disponible\n";
    return 2;
}
