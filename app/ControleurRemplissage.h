// SPDX-License-Identifier: MPL-2.0
// The grid's check, fill and "Autre mot ici" off the window's thread: one at a time, over copies
// of the grid and the user's notes (the lexicon is read-only once loaded), behind one progress
// dialog whose button cancels; what it found comes back by a signal on the window's thread.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <vector>

#include "core/autremot.h"
#include "core/grille.h"
#include "core/notesutilisateur.h"
#include "core/remplissage.h"
#include "core/remplissagefleches.h"
#include "core/verification.h"
#include "dico/lexique.h"

class QProgressDialog;
class QThread;
class QWidget;

namespace verbarium {

class TControleurRemplissage : public QObject {
    Q_OBJECT
public:
    // The dialog opens over Fenetre.
    explicit TControleurRemplissage(QWidget* Fenetre);
    // Stops what runs and waits for it; nothing is reported.
    ~TControleurRemplissage() override;

    bool EnCours() const { return m_travail != nullptr; }
    // While a job runs: its dialog; null otherwise.
    QProgressDialog* Dialogue() const { return m_dialogue; }

    // Each starts a job unless one runs (then nothing happens); the lexicon must outlive it.
    void Verifie(const TLexique& Lexique, const TGrille& Grille, TNotesUtilisateur Notes);
    // With a Region (row after row, non-zero squares), only the slots through it are refilled.
    void Remplit(const TLexique& Lexique, const TGrille& Grille, TNotesUtilisateur Notes, TOptionsRemplissage Options,
                 std::vector<char> Region = {});
    void ChercheAutreMot(const TLexique& Lexique, const TGrille& Grille, TFente Fente, std::vector<char> Placees,
                         TNotesUtilisateur Notes, TOptionsRemplissage Options);
    // The arrow-word grid's fill and check, over the same lexicon and notes.
    void RemplitFleches(const TLexique& Lexique, const TGrilleFleches& Grille, TNotesUtilisateur Notes,
                        TOptionsRemplissage Options);
    void VerifieFleches(const TLexique& Lexique, const TGrilleFleches& Grille, TNotesUtilisateur Notes);
    // Cancels what runs and waits for it; nothing is reported.
    void Arrete();

signals:
    // Annule: the user cancelled before the result arrived (the result is then to be dropped).
    void Verifiee(const TVerification& Verification);
    void Rempli(bool Annule, const TRemplissage& Remplissage);
    void AutreMotCherche(bool Annule, const TAutreMot& Resultat);
    void FlechesRemplies(bool Annule, const TRemplissageFleches& Remplissage);
    void FlechesVerifiees(const TVerificationFleches& Verification);

private:
    void Lance(const QString& Titre, const QString& Texte, std::function<void()> Travail,
               std::function<void(bool Annule)> Fin);

    QWidget* m_fenetre;
    QThread* m_travail = nullptr;
    QProgressDialog* m_dialogue = nullptr;
    std::atomic<bool> m_annulation{false};
    TAvancement m_avancement;
};

}  // namespace verbarium
