// SPDX-License-Identifier: MPL-2.0
// Reading and locating the user's own files.
#include "core/fichierutilisateur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "dico/esd.h"

namespace verbarium {

TLu LitFichierUtilisateur(const std::string& Chemin, std::string& Texte, std::size_t OctetsMax) {
    const int Fd = ::open(Chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) return errno == ENOENT ? TLu::Absent : TLu::Illisible;
    struct Fermeture {
        int Fd;
        ~Fermeture() { ::close(Fd); }
    } Garde{Fd};
    struct stat Etat {};
    if (::fstat(Fd, &Etat) != 0 || !S_ISREG(Etat.st_mode) || Etat.st_size < 0 ||
        static_cast<std::size_t>(Etat.st_size) > OctetsMax)
        return TLu::Illisible;
    Texte.resize(static_cast<std::size_t>(Etat.st_size));
    std::size_t Fait = 0;
    while (Fait < Texte.size()) {
        const ssize_t N = ::read(Fd, Texte.data() + Fait, Texte.size() - Fait);
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) return TLu::Illisible;
        if (N == 0) break;
        Fait += static_cast<std::size_t>(N);
    }
    Texte.resize(Fait);
    return TLu::Lu;
}

std::string CibleDesLiens(const std::string& Chemin) {
    std::filesystem::path Cible = std::filesystem::path(Chemin);
    for (int Profondeur = 0; Profondeur < 40; ++Profondeur) {
        std::error_code Erreur;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(Cible, Erreur))) break;
        const std::filesystem::path Lien = std::filesystem::read_symlink(Cible, Erreur);
        if (Erreur) break;
        Cible = Lien.is_absolute() ? Lien : Cible.parent_path() / Lien;
    }
    return Cible.string();
}

TRemplacement RemplaceFichierUtilisateur(const std::string& Chemin, std::size_t OctetsMax,
                                         const std::function<std::optional<std::string>(const std::string&)>& Nouveau) {
    const std::string Cible = CibleDesLiens(Chemin);
    std::string Ancien;
    const TLu Lu = LitFichierUtilisateur(Cible, Ancien, OctetsMax);
    if (Lu == TLu::Illisible) return TRemplacement::Illisible;
    const std::optional<std::string> Texte = Nouveau(Ancien);
    if (!Texte) return TRemplacement::Inchange;
    if (Lu == TLu::Lu && ::access(Cible.c_str(), W_OK) != 0) return TRemplacement::NonEcrit;
    TEcrivainLignes Ecrivain;
    Ecrivain.Ecris1(*Texte);  // one "line": the text as it is
    return Ecrivain.FermeEcrit1(Cible) ? TRemplacement::Ecrit : TRemplacement::NonEcrit;
}

std::string CheminDonneesParDefaut(const std::string& Nom) {
    const char* Xdg = std::getenv("XDG_DATA_HOME");
    if (Xdg != nullptr && Xdg[0] == '/') return std::string(Xdg) + "/Verbarium/" + Nom;
    const char* Home = std::getenv("HOME");
    if (Home != nullptr && Home[0] == '/') return std::string(Home) + "/.local/share/Verbarium/" + Nom;
    return {};
}

}  // namespace verbarium
