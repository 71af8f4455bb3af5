// SPDX-License-Identifier: MPL-2.0
// Start-up of the dictionary modules and the loading of both lists, in one place for the
// window, the command line, the list tool and the tests.
#pragma once

#include <string>
#include <vector>

namespace verbarium {


// The modules' start state: reader and writer reset, every table empty, no message.
void DemarreDictionnaires();

// Start-up loading: tables emptied, then the common nouns and the proper nouns from the
// current folder, each loader with a fresh error list. Gives the messages of both loaders,
// common nouns first; the error list is left holding the proper-noun loader's. When both lists
// are the very files of the image in the cache folder (dico/cache.h), tables and messages come
// from that image instead, identical; otherwise the image is written after the loading.
std::vector<std::string> ChargeDictionnaires();

}  // namespace verbarium
