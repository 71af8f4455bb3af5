// SPDX-License-Identifier: MPL-2.0
// The image of the tables in the cache folder, made of arbitrary bytes or of a valid image with
// bytes changed. Loading never crashes and, unless the checksums were made right again after the
// change, gives exactly the tables and messages of a plain loading; a loading of one table
// without lemmas gives either that table as the valid image has it or the plain loading.
//
// First input byte: bit 0 set, the rest of the input is the whole image; otherwise the valid
// image, cut to the length in bytes 1-2 when bit 2 is set, then changed by each following
// (offset low, offset high, xor) triple, then resealed when bit 1 is set.
#include "fuzz/fuzz_commun.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "dico/cache.h"
#include "dico/crypte.h"
#include "dico/notes.h"

using namespace verbarium;

namespace {

// A loading's whole lexicon, and whether it came from the image.
struct TEtat {
    std::string Lexique;
    bool DuCache = false;
};

// Into one lexicon for the process (see ChargeDans); the tables of Longueurs only, without
// lemmas when Lemmes is false.
TEtat Charge(std::uint32_t Longueurs = ToutesLongueurs, bool Lemmes = true) {
    static TLexique Lexique;
    TBilanChargement Bilan;
    TOptionsChargement Options;
    Options.Longueurs = Longueurs;
    Options.Lemmes = Lemmes;
    ChargeDans(Lexique, Options, Bilan);
    VerifieLexique(Lexique);
    return {EmpreinteLexique(Lexique), Bilan.DuCache};
}

std::string LitTout(const char* nom) {
    std::string contenu;
    std::FILE* f = std::fopen(nom, "rb");
    if (f == nullptr) return contenu;
    char tampon[65536];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) contenu.append(tampon, n);
    std::fclose(f);
    return contenu;
}

void Ecrit(const char* nom, const std::string& contenu) {
    EcritFichier(nom, reinterpret_cast<const std::uint8_t*>(contenu.data()), contenu.size());
}

std::string Image;
std::string Reference;
std::string Valide;
// The 4-letter table alone, without lemmas, from the valid image.
constexpr std::uint32_t Table4 = 1U << 4;
std::string ReferencePartielle;

// Small lists with messages from both loaders, and the image they give.
void Prepare() {
    static bool fait = false;
    if (fait) return;
    DossierDeTravail();
    char dossier[4096];
    EXIGE(getcwd(dossier, sizeof dossier) != nullptr);
    EXIGE(setenv("XDG_CACHE_HOME", (std::string(dossier) + "/cache").c_str(), 1) == 0);
    EXIGE(unsetenv(VariableSansCache) == 0);
    std::string communs;
    for (int i = 1; i <= LignesInactivesCommuns; ++i) communs += "en-tete\r\n";
    for (const char* mot : {"CHAT", "CHIEN", "ABRI", "E\xC3\xA9T", "ZEBRE", "A", "OUI"})
        communs += std::string(mot) + "\r\n";
    Ecrit(NomFichierCommuns, communs);
    Ecrit(NomFichierPropres, ChiffreNoms({"PARIS", "LYON", "X1Y"}));
    // Notes and a shared lemma, and a malformed line for the notes file's message.
    Ecrit(NomFichierNotes, "ABRI;80;ABRI\r\nCHAT;0;CHAT\r\nCHIEN;60;CHAT\r\nLYON;101;LYON\r\nPARIS;7;PARIS\r\n");
    // The image is only written for lists older than the loading's clock tick.
    struct stat liste {
    }, sonde{};
    EXIGE(stat(NomFichierNotes, &liste) == 0);
    do {
        Ecrit("sonde", "x");
        EXIGE(stat("sonde", &sonde) == 0);
    } while (sonde.st_mtim.tv_sec < liste.st_ctim.tv_sec ||
             (sonde.st_mtim.tv_sec == liste.st_ctim.tv_sec && sonde.st_mtim.tv_nsec <= liste.st_ctim.tv_nsec));
    Image = CheminImage({});
    EXIGE(!Image.empty());
    const TEtat Premier = Charge();
    Reference = Premier.Lexique;
    EXIGE(!Premier.DuCache);
    const TEtat Second = Charge();
    EXIGE(Second.Lexique == Reference && Second.DuCache);
    Valide = LitTout(Image.c_str());
    EXIGE(Valide.size() > 8);
    const TEtat Partiel = Charge(Table4, false);
    EXIGE(Partiel.DuCache && Partiel.Lexique != Reference);
    ReferencePartielle = Partiel.Lexique;
    fait = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Prepare();
    std::string image = Valide;
    bool scelle = false;
    if (size > 0 && (data[0] & 1) != 0) {
        image.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else if (size > 0) {
        scelle = (data[0] & 2) != 0;
        std::size_t i = 1;
        if ((data[0] & 4) != 0 && size >= 3) {
            image.resize(std::min(image.size(), static_cast<std::size_t>(data[1] | data[2] << 8)));
            i = 3;
        }
        for (; i + 3 <= size && !image.empty(); i += 3) {
            const std::size_t pos = static_cast<std::size_t>(data[i] | data[i + 1] << 8) % image.size();
            image[pos] = static_cast<char>(image[pos] ^ static_cast<char>(data[i + 2]));
        }
        if (scelle) ScelleImage(reinterpret_cast<unsigned char*>(image.data()), image.size());
    }
    Ecrit(Image.c_str(), image);
    const TEtat partiel = Charge(Table4, false);
    if (!scelle) EXIGE(partiel.Lexique == (partiel.DuCache ? ReferencePartielle : Reference));
    // A refused image has just been replaced: the whole loading gets the changed one again.
    Ecrit(Image.c_str(), image);
    const TEtat obtenu = Charge();
    if (!scelle) EXIGE(obtenu.Lexique == Reference);
    // One input in 64, the same image (which a plain loading has just replaced) through
    // ChargeLexique itself, into a new lexicon: the same tables, from the same source.
    static unsigned compteur = 0;
    if (compteur++ % 64 == 0) {
        Ecrit(Image.c_str(), image);
        TBilanChargement Bilan;
        const TLexique Frais = ChargeLexique({}, Bilan);
        EXIGE(EmpreinteLexique(Frais) == obtenu.Lexique && Bilan.DuCache == obtenu.DuCache);
    }
    return 0;
}
