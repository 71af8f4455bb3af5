// SPDX-License-Identifier: MPL-2.0
// The readings file's cached image: a header naming the file it copies, the image, a checksum.
#include "core/cacheanalyses.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "dico/cache.h"

namespace verbarium {

namespace {

constexpr std::string_view Magique = "VERBARIUM-ANALYSES-1\n";

// What identifies the file the image was made from: its absolute path, size and change time.
std::optional<std::string> Identite(const std::string& Chemin) {
    struct stat Etat {};
    if (::stat(Chemin.c_str(), &Etat) != 0) return std::nullopt;
    std::error_code Erreur;
    const std::filesystem::path Absolu = std::filesystem::absolute(Chemin, Erreur);
    if (Erreur) return std::nullopt;
    return Absolu.string() + '\n' + std::to_string(Etat.st_size) + '\n' + std::to_string(Etat.st_mtim.tv_sec) + '.' +
           std::to_string(Etat.st_mtim.tv_nsec) + '\n' + std::to_string(Etat.st_ino) + '\n';
}

// The image mapped read-only, kept mapped as long as the readings drawn from it live: no copy
// of its 23 MB into a fresh buffer. The image is only ever replaced by a rename, never written
// in place, so the mapped file keeps its size. Nothing when it cannot be opened or mapped.
struct TCarte {
    std::shared_ptr<const void> Tenue;
    std::string_view Octets;
};
std::optional<TCarte> Mappe(const std::string& Chemin) {
    const int Fd = ::open(Chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return std::nullopt;
    struct stat Etat {};
    if (::fstat(Fd, &Etat) != 0 || Etat.st_size <= 0) {
        ::close(Fd);
        return std::nullopt;
    }
    const auto Taille = static_cast<std::size_t>(Etat.st_size);
    void* Adresse = ::mmap(nullptr, Taille, PROT_READ, MAP_PRIVATE | MAP_POPULATE, Fd, 0);
    ::close(Fd);
    if (Adresse == MAP_FAILED) return std::nullopt;
    std::shared_ptr<const void> Tenue(Adresse, [Taille](const void* P) { ::munmap(const_cast<void*>(P), Taille); });
    return TCarte{std::move(Tenue), std::string_view(static_cast<const char*>(Adresse), Taille)};
}

std::string Somme(std::string_view Octets) { return std::to_string(SommeControle(Octets.data(), Octets.size())); }

}  // namespace

std::optional<TAnalyses> ChargeAnalysesEnCache(const std::string& Dossier, std::string& Message) {
    std::string Source(NomFichierAnalyses);
    if (::access(Source.c_str(), R_OK) != 0 && !Dossier.empty())
        Source = Dossier + "/" + std::string(NomFichierAnalyses);
    const std::string DossierImage = DossierCache();
    const std::optional<std::string> Id = Identite(Source);
    if (DossierImage.empty() || !Id) return ChargeAnalyses(Dossier, Message);

    const std::string Chemin = DossierImage + "/" + NomFichierCacheAnalyses;
    const std::string Entete = std::string(Magique) + *Id;
    // Header, image, then the checksum of both on the last line.
    if (std::optional<TCarte> Carte = Mappe(Chemin); Carte && Carte->Octets.starts_with(Entete)) {
        const std::string_view Octets = Carte->Octets;
        const std::size_t Fin = Octets.rfind('\n', Octets.size() >= 2 ? Octets.size() - 2 : 0);
        if (Fin != std::string::npos && Fin >= Entete.size() && Octets.back() == '\n') {
            const std::string_view Corps = Octets.substr(0, Fin + 1);
            const std::string_view Fin_ = Octets.substr(Fin + 1, Octets.size() - Fin - 2);
            if (Fin_ == Somme(Corps))
                if (auto A =
                        TAnalyses::DeImage(std::move(Carte->Tenue), Octets.substr(Entete.size(), Fin - Entete.size())))
                    return A;
        }
    }
    std::optional<TAnalyses> A = ChargeAnalyses(Dossier, Message);
    if (!A) return A;
    // Written beside, then renamed: a reader never sees half an image.
    std::error_code Erreur;
    std::filesystem::create_directories(DossierImage, Erreur);
    std::string Image = Entete + A->Image() + '\n';
    Image += Somme(Image) + '\n';
    const std::string Temporaire = Chemin + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream F(Temporaire, std::ios::binary | std::ios::trunc);
        F.write(Image.data(), static_cast<std::streamsize>(Image.size()));
        F.flush();
        if (!F) {
            std::filesystem::remove(Temporaire, Erreur);
            return A;
        }
    }
    std::filesystem::rename(Temporaire, Chemin, Erreur);
    if (Erreur) std::filesystem::remove(Temporaire, Erreur);
    return A;
}

}  // namespace verbarium
