// SPDX-License-Identifier: MPL-2.0
// The archive of definitions: its lines, its file, its lookups.
//
// Calls in: the definitions window (a definition written, the offers for the current word, the
// search field), verbarium-cli definitions and its import (cli/).
// Calls out: PlieAccents and MajusculesAscii (core/declarations), the user files' reader and
// atomic replacement (core/fichierutilisateur).
#include "core/archivedefinitions.h"

#include <algorithm>
#include <ctime>
#include <array>
#include <set>
#include <utility>

#include "core/declarations.h"
#include "core/fichierutilisateur.h"

namespace verbarium {

namespace {

// A constructor's archive of many years is a few megabytes; a larger file is not one.
constexpr std::size_t TailleMaxArchive = std::size_t{64} << 20;
constexpr std::string_view Entete = "# Verbarium : mes définitions (mot, lemme, définition, titre, date)";

bool EstMot(std::string_view Mot) {
    return !Mot.empty() && Mot.size() <= static_cast<std::size_t>(LongueurMax) &&
           std::all_of(Mot.begin(), Mot.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

bool EstDate(std::string_view D) {
    if (D.size() != 10 || D[4] != '-' || D[7] != '-') return false;
    for (std::size_t I = 0; I < D.size(); ++I)
        if (I != 4 && I != 7 && (D[I] < '0' || D[I] > '9')) return false;
    const int Mois = (D[5] - '0') * 10 + (D[6] - '0');
    const int Jour = (D[8] - '0') * 10 + (D[9] - '0');
    return Mois >= 1 && Mois <= 12 && Jour >= 1 && Jour <= 31;
}

std::string Echappe(std::string_view Champ) {
    std::string R;
    R.reserve(Champ.size());
    for (const char C : Champ) {
        switch (C) {
            case '\\':
                R += "\\\\";
                break;
            case '\t':
                R += "\\t";
                break;
            case '\n':
                R += "\\n";
                break;
            case '\r':
                R += "\\r";
                break;
            default:
                R += C;
        }
    }
    return R;
}

// False on a backslash followed by anything but the four escapes, or ending the field.
bool Desechappe(std::string_view Champ, std::string& R) {
    R.clear();
    for (std::size_t I = 0; I < Champ.size(); ++I) {
        if (Champ[I] != '\\') {
            R += Champ[I];
            continue;
        }
        if (++I == Champ.size()) return false;
        switch (Champ[I]) {
            case '\\':
                R += '\\';
                break;
            case 't':
                R += '\t';
                break;
            case 'n':
                R += '\n';
                break;
            case 'r':
                R += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The lines of a text without their ends (LF, or CR LF).
std::vector<std::string_view> Lignes(std::string_view Texte) {
    std::vector<std::string_view> R;
    std::size_t Debut = 0;
    while (Debut < Texte.size()) {
        std::size_t Fin = Texte.find('\n', Debut);
        const std::size_t Suivant = Fin == std::string_view::npos ? Texte.size() : Fin + 1;
        if (Fin == std::string_view::npos) Fin = Texte.size();
        if (Fin > Debut && Texte[Fin - 1] == '\r') --Fin;
        R.push_back(Texte.substr(Debut, Fin - Debut));
        Debut = Suivant;
    }
    return R;
}

std::string Plie(std::string_view S) { return MajusculesAscii(PlieAccents(S)); }

// Positions of the chosen entries, newest first: later dates first, then later lines.
std::vector<TDefinitionArchivee> PlusRecentes(const std::vector<TDefinitionArchivee>& Archive,
                                              std::vector<std::size_t> Choisies) {
    std::sort(Choisies.begin(), Choisies.end(), [&Archive](std::size_t A, std::size_t B) {
        if (Archive[A].Date != Archive[B].Date) return Archive[A].Date > Archive[B].Date;
        return A > B;
    });
    std::vector<TDefinitionArchivee> R;
    R.reserve(Choisies.size());
    for (const std::size_t I : Choisies) R.push_back(Archive[I]);
    return R;
}

}  // namespace

std::string LigneArchive(const TDefinitionArchivee& E) {
    return Echappe(E.Mot) + '\t' + Echappe(E.Lemme == E.Mot ? std::string() : E.Lemme) + '\t' + Echappe(E.Texte) +
           '\t' + Echappe(E.Titre) + '\t' + Echappe(E.Date);
}

std::optional<TDefinitionArchivee> EntreeDeLigne(std::string_view Ligne, bool& Malformee) {
    Malformee = false;
    if (Ligne.empty() || Ligne.front() == '#' || Ligne.find_first_not_of(" \t") == std::string_view::npos)
        return std::nullopt;
    Malformee = true;
    std::vector<std::string_view> Champs;
    std::size_t Debut = 0;
    for (;;) {
        const std::size_t Tab = Ligne.find('\t', Debut);
        Champs.push_back(Ligne.substr(Debut, Tab == std::string_view::npos ? std::string_view::npos : Tab - Debut));
        if (Tab == std::string_view::npos) break;
        Debut = Tab + 1;
    }
    if (Champs.size() != 5) return std::nullopt;
    TDefinitionArchivee E;
    if (!Desechappe(Champs[0], E.Mot) || !Desechappe(Champs[1], E.Lemme) || !Desechappe(Champs[2], E.Texte) ||
        !Desechappe(Champs[3], E.Titre) || !Desechappe(Champs[4], E.Date))
        return std::nullopt;
    if (!EstMot(E.Mot) || (!E.Lemme.empty() && !EstMot(E.Lemme)) || E.Texte.empty() || !EstDate(E.Date))
        return std::nullopt;
    if (E.Lemme == E.Mot) E.Lemme.clear();
    Malformee = false;
    return E;
}

TLectureArchive LitArchive(std::string_view Texte, std::string_view Nom) {
    TLectureArchive R;
    std::vector<std::size_t> Malformees;
    const std::vector<std::string_view> L = Lignes(Texte);
    for (std::size_t I = 0; I < L.size(); ++I) {
        bool Malformee = false;
        if (std::optional<TDefinitionArchivee> E = EntreeDeLigne(L[I], Malformee))
            R.Entrees.push_back(std::move(*E));
        else if (Malformee)
            Malformees.push_back(I + 1);
    }
    if (Malformees.size() == 1)
        R.Messages.push_back("La ligne " + std::to_string(Malformees[0]) + " de « " + std::string(Nom) +
                             " » n'est pas une définition lisible : elle est laissée de côté, le reste est lu.");
    else if (!Malformees.empty())
        R.Messages.push_back(std::to_string(Malformees.size()) + " lignes de « " + std::string(Nom) +
                             " » ne sont pas des définitions lisibles (la première est la ligne " +
                             std::to_string(Malformees[0]) + ") : elles sont laissées de côté, le reste est lu.");
    return R;
}

TLectureArchive LitFichierArchive(const std::string& Chemin) {
    std::string Texte;
    switch (LitFichierUtilisateur(Chemin, Texte, TailleMaxArchive)) {
        case TLu::Absent:
            return {};
        case TLu::Illisible:
            return {{}, {"Le fichier « " + Chemin + " » n'a pas pu être lu : ses définitions ne sont pas proposées."}};
        case TLu::Lu:
            break;
    }
    return LitArchive(Texte, Chemin);
}

std::string TexteAvecDefinitions(std::string_view Texte, const std::vector<TDefinitionArchivee>& Nouvelles,
                                 std::size_t& Ajoutees, const TDefinitionArchivee* Remplacee) {
    Ajoutees = 0;
    std::set<std::pair<std::string, std::string>> Vues;
    // The draft's last line, as a range of Texte with its line end.
    std::optional<std::pair<std::size_t, std::size_t>> Brouillon;
    const std::vector<std::string_view> L = Lignes(Texte);
    for (const std::string_view Ligne : L) {
        bool Malformee = false;
        if (const std::optional<TDefinitionArchivee> E = EntreeDeLigne(Ligne, Malformee)) {
            Vues.emplace(E->Mot, E->Texte);
            if (Remplacee != nullptr && *E == *Remplacee) {
                const auto Debut = static_cast<std::size_t>(Ligne.data() - Texte.data());
                std::size_t Fin = Debut + Ligne.size();
                if (Fin < Texte.size() && Texte[Fin] == '\r') ++Fin;
                if (Fin < Texte.size() && Texte[Fin] == '\n') ++Fin;
                Brouillon.emplace(Debut, Fin);
            }
        }
    }
    const std::size_t Lf = Texte.find('\n');
    const std::string_view FinLigne = Lf == std::string_view::npos || (Lf > 0 && Texte[Lf - 1] == '\r') ? "\r\n" : "\n";
    std::string R(Texte);
    if (Brouillon) {
        R.erase(Brouillon->first, Brouillon->second - Brouillon->first);
        // Its text may come back: it no longer counts as there, unless another line holds it.
        std::size_t Autres = 0;
        for (const std::string_view Ligne : Lignes(R)) {
            bool Malformee = false;
            if (const std::optional<TDefinitionArchivee> E = EntreeDeLigne(Ligne, Malformee))
                Autres += E->Mot == Remplacee->Mot && E->Texte == Remplacee->Texte ? 1 : 0;
        }
        if (Autres == 0) Vues.erase({Remplacee->Mot, Remplacee->Texte});
    }
    if (R.empty()) R.append(Entete).append(FinLigne);
    for (const TDefinitionArchivee& E : Nouvelles) {
        if (!EstMot(E.Mot) || E.Texte.empty() || !Vues.emplace(E.Mot, E.Texte).second) continue;
        // A last line without its end gets one first (a CR alone is completed).
        if (R.back() == '\r')
            R += '\n';
        else if (R.back() != '\n')
            R.append(FinLigne);
        R.append(LigneArchive(E)).append(FinLigne);
        ++Ajoutees;
    }
    return R;
}

TIssueArchive ArchiveDansFichier(const std::string& Chemin, const std::vector<TDefinitionArchivee>& Nouvelles,
                                 std::size_t* Ajoutees, const TDefinitionArchivee* Remplacee) {
    if (Ajoutees != nullptr) *Ajoutees = 0;
    if (Chemin.empty()) return TIssueArchive::SansFichier;
    std::size_t Nombre = 0;
    // Every line stays: the file is read whole first, and never replaced when it cannot be.
    switch (RemplaceFichierUtilisateur(Chemin, TailleMaxArchive, [&](const std::string& Ancien) {
        std::string Nouveau = TexteAvecDefinitions(Ancien, Nouvelles, Nombre, Remplacee);
        return Nouveau == Ancien ? std::nullopt : std::optional<std::string>(std::move(Nouveau));
    })) {
        case TRemplacement::Ecrit:
            if (Ajoutees != nullptr) *Ajoutees = Nombre;
            return TIssueArchive::Ecrite;
        case TRemplacement::Inchange:
            return TIssueArchive::Inchangee;
        case TRemplacement::Illisible:
            return TIssueArchive::Illisible;
        case TRemplacement::NonEcrit:
            break;
    }
    return TIssueArchive::NonEcrite;
}

std::string LigneArchiveNonEcrite(TIssueArchive Issue, std::string_view Chemin) {
    const std::string Debut = "Les définitions n'ont pas pu être gardées dans « " + std::string(Chemin) + " » : ";
    switch (Issue) {
        case TIssueArchive::Ecrite:
        case TIssueArchive::Inchangee:
            return {};
        case TIssueArchive::SansFichier:
            return "Les définitions n'ont pas pu être gardées : il n'y a pas de dossier de données.";
        case TIssueArchive::Illisible:
            return Debut + "le fichier n'a pas pu être lu, il reste tel quel.";
        case TIssueArchive::NonEcrite:
            return Debut + "le fichier n'a pas pu être écrit, il reste tel quel.";
    }
    return {};
}

std::string CheminMesDefinitionsParDefaut() { return CheminDonneesParDefaut(NomFichierMesDefinitions); }

std::string LemmeDe(const TLexique& Lexique, std::string_view Mot) {
    const int N = static_cast<int>(Mot.size());
    const TVueDico Vue = Lexique.Table(N);
    for (std::int32_t I = 1; I <= Vue.NbreTotal && I <= Vue.Capacite; ++I)
        if (Vue.Mot(I) == Mot) return std::string(Lexique.Lemme(N, I));
    return std::string(Mot);
}

std::optional<TDefinitionArchivee> EntreeArchive(const TLexique& Lexique, std::string_view Mot, std::string_view Texte,
                                                 std::string_view Titre, std::string_view Date) {
    TDefinitionArchivee E;
    E.Texte = TexteNettoye(Texte, TailleMaxDefinition);
    if (!EstMot(Mot) || E.Texte.empty()) return std::nullopt;
    E.Mot = std::string(Mot);
    E.Lemme = LemmeDe(Lexique, Mot);
    if (E.Lemme == E.Mot) E.Lemme.clear();
    E.Titre = TexteNettoye(Titre, TailleMaxTitre);
    E.Date = std::string(Date);
    return E;
}

std::vector<TDefinitionArchivee> EntreesDuDocument(const TLexique& Lexique, const TDocumentMotsCroises& Document,
                                                   std::string_view Date) {
    std::vector<TDefinitionArchivee> R;
    for (const TFente& F : Document.Grille.Fentes()) {
        const std::string Texte = Document.Definitions.Definition(F);
        if (Texte.empty()) continue;
        if (std::optional<TDefinitionArchivee> E =
                EntreeArchive(Lexique, Document.Grille.MotFente(F), Texte, Document.Definitions.Titre(), Date))
            R.push_back(std::move(*E));
    }
    return R;
}

std::vector<TDefinitionArchivee> DefinitionsDuMot(const std::vector<TDefinitionArchivee>& Archive, std::string_view Mot,
                                                  std::string_view Lemme) {
    std::vector<std::size_t> DuMot;
    std::vector<std::size_t> DuLemme;
    const std::string_view L = Lemme.empty() ? Mot : Lemme;
    for (std::size_t I = 0; I < Archive.size(); ++I) {
        if (Archive[I].Mot == Mot)
            DuMot.push_back(I);
        else if (Archive[I].LemmeEffectif() == L)
            DuLemme.push_back(I);
    }
    std::vector<TDefinitionArchivee> R = PlusRecentes(Archive, DuMot);
    std::vector<TDefinitionArchivee> Formes = PlusRecentes(Archive, DuLemme);
    R.insert(R.end(), std::make_move_iterator(Formes.begin()), std::make_move_iterator(Formes.end()));
    // One text once, where it first comes (its newest, its own word's before another form's).
    std::set<std::string> Textes;
    std::erase_if(R, [&Textes](const TDefinitionArchivee& E) { return !Textes.insert(E.Texte).second; });
    return R;
}

std::vector<TDefinitionArchivee> ChercheDansArchive(const std::vector<TDefinitionArchivee>& Archive,
                                                    std::string_view Texte) {
    const std::string Cherche = Plie(Texte);
    std::vector<std::size_t> Choisies;
    for (std::size_t I = 0; I < Archive.size(); ++I)
        if (Archive[I].Mot.find(Cherche) != std::string::npos ||
            Plie(Archive[I].Texte).find(Cherche) != std::string::npos)
            Choisies.push_back(I);
    return PlusRecentes(Archive, Choisies);
}

std::string DateDuJour() {
    const std::time_t Maintenant = std::time(nullptr);
    std::tm Local{};
    if (localtime_r(&Maintenant, &Local) == nullptr) return "1970-01-01";
    std::array<char, 16> Texte{};
    if (std::strftime(Texte.data(), Texte.size(), "%Y-%m-%d", &Local) != 10) return "1970-01-01";
    return Texte.data();
}

}  // namespace verbarium
