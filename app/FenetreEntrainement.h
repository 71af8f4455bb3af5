// SPDX-License-Identifier: MPL-2.0
// "Entraînement…": anagram quizzes in a window of their own. A rack is shown, the user types
// every word it makes, Enter corrects (found, missed with their analysis, typed in vain) and
// Enter again asks the next rack; the boxes of spaced repetition are saved after each rack in the
// per-user data folder and read back when the window is opened again.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/analyses.h"
#include "core/entrainement.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace verbarium {

class TForm1;
class TLexique;
class TNotesUtilisateur;

// "Entraînement…" (Ctrl+T from anywhere in the window Form): shows the training window, made on
// first use over the window's lists, notes and data folder. The action is Form's child.
QAction* CreeActionEntrainement(TForm1& Form);

class TFenetreEntrainement : public QWidget {
    Q_OBJECT
public:
    // DossierDonnees: the per-user data folder (with its final '/'), empty to save nothing.
    TFenetreEntrainement(const TLexique& Lexique, const TNotesUtilisateur& Notes, const std::string& DossierDonnees,
                         QWidget* Parent);

    // Enter in the answer: corrects the rack, or once corrected asks the next one.
    void Valide();
    void Corrige();
    void TirageSuivant();

    // The day the racks are due and counted (days since 1970-01-01): today unless fixed.
    void FixeJour(std::int64_t Jour);
    const TProgression& Progression() const { return m_progression; }
    const std::string& Tirage() const { return m_tirage; }
    std::string CheminProgression() const;

    QSpinBox* SpinLongueur = nullptr;
    QComboBox* ComboSource = nullptr;
    QLabel* LabelTirage = nullptr;
    QLineEdit* EditReponse = nullptr;
    QPushButton* BoutonCorriger = nullptr;
    QPushButton* BoutonSuivant = nullptr;
    QPlainTextEdit* MemoCorrection = nullptr;
    QLabel* LabelBilan = nullptr;

private:
    void MontreBilan();
    // The analysis lines of Mot, the readings file read on first use; none without it.
    std::vector<std::string> AnalyseDe(const std::string& Mot);

    const TLexique& m_lexique;
    const TNotesUtilisateur& m_notes;
    std::string m_dossier;
    TProgression m_progression;
    std::vector<std::string> m_recents;
    std::string m_tirage;
    bool m_corrige = false;
    std::optional<std::int64_t> m_jour;
    std::mt19937 m_hasard;
    std::optional<TAnalyses> m_analyses;
    bool m_analysesEssayees = false;
};

}  // namespace verbarium
