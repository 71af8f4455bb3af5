// SPDX-License-Identifier: MPL-2.0
// The grid's jobs on a worker thread behind their progress dialog.
#include "app/ControleurRemplissage.h"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

#include "core/indexmots.h"

namespace verbarium {

namespace {

constexpr int PeriodeAvancementMs = 100;

}  // namespace

TControleurRemplissage::TControleurRemplissage(QWidget* Fenetre) : QObject(Fenetre), m_fenetre(Fenetre) {}

TControleurRemplissage::~TControleurRemplissage() { Arrete(); }

void TControleurRemplissage::Verifie(const TLexique& Lexique, const TGrille& Grille, TNotesUtilisateur Notes) {
    if (EnCours()) return;
    auto Resultat = std::make_shared<TVerification>();
    Lance(
        QStringLiteral("Vérifier la grille"), QStringLiteral("Vérification de la grille…"),
        [&Lexique, Resultat, Grille, Notes = std::move(Notes)] {
            // The crossword page works on both lists.
            *Resultat = VerifieGrille(Grille, *IndexMots(Lexique, TChoixDico::Tous, Notes));
        },
        [this, Resultat](bool Annule) {
            if (!Annule) emit Verifiee(*Resultat);
        });
}

void TControleurRemplissage::Remplit(const TLexique& Lexique, const TGrille& Grille, TNotesUtilisateur Notes,
                                     TOptionsRemplissage Options, std::vector<char> Region) {
    if (EnCours()) return;
    Options.Annulation = &m_annulation;
    Options.Avancement = &m_avancement;
    auto Resultat = std::make_shared<TRemplissage>();
    Lance(
        QStringLiteral("Remplir la grille"), QStringLiteral("Remplissage de la grille…"),
        [&Lexique, Resultat, Grille, Notes = std::move(Notes), Options, Region = std::move(Region)] {
            const auto Index = IndexMots(Lexique, TChoixDico::Tous, Notes);
            *Resultat = Region.empty() ? RemplitGrille(Grille, *Index, Options)
                                       : RemplitRegion(Grille, Region, *Index, Options);
        },
        [this, Resultat](bool Annule) {
            emit Rempli(Annule || Resultat->Issue == TIssueRemplissage::Annule, *Resultat);
        });
}

void TControleurRemplissage::ChercheAutreMot(const TLexique& Lexique, const TGrille& Grille, TFente Fente,
                                             std::vector<char> Placees, TNotesUtilisateur Notes,
                                             TOptionsRemplissage Options) {
    if (EnCours()) return;
    Options.Annulation = &m_annulation;
    auto Resultat = std::make_shared<TAutreMot>();
    Lance(
        QStringLiteral("Autre mot ici"), QStringLiteral("Recherche d'un autre mot…"),
        [&Lexique, Resultat, Grille, Fente, Placees = std::move(Placees), Notes = std::move(Notes), Options] {
            *Resultat = AutreMot(Grille, Fente, Placees, *IndexMots(Lexique, TChoixDico::Tous, Notes), Options);
        },
        [this, Resultat](bool Annule) { emit AutreMotCherche(Annule, *Resultat); });
}

void TControleurRemplissage::RemplitFleches(const TLexique& Lexique, const TGrilleFleches& Grille,
                                            TNotesUtilisateur Notes, TOptionsRemplissage Options) {
    if (EnCours()) return;
    Options.Annulation = &m_annulation;
    Options.Avancement = &m_avancement;
    auto Resultat = std::make_shared<TRemplissageFleches>();
    Lance(
        QStringLiteral("Remplir la grille"), QStringLiteral("Remplissage de la grille…"),
        [&Lexique, Resultat, Grille, Notes = std::move(Notes), Options] {
            *Resultat = verbarium::RemplitFleches(Grille, *IndexMots(Lexique, TChoixDico::Tous, Notes), Options);
        },
        [this, Resultat](bool Annule) {
            emit FlechesRemplies(Annule || Resultat->Remplissage.Issue == TIssueRemplissage::Annule, *Resultat);
        });
}

void TControleurRemplissage::VerifieFleches(const TLexique& Lexique, const TGrilleFleches& Grille,
                                            TNotesUtilisateur Notes) {
    if (EnCours()) return;
    auto Resultat = std::make_shared<TVerificationFleches>();
    Lance(
        QStringLiteral("Vérifier la grille"), QStringLiteral("Vérification de la grille…"),
        [&Lexique, Resultat, Grille, Notes = std::move(Notes)] {
            *Resultat = verbarium::VerifieFleches(Grille, *IndexMots(Lexique, TChoixDico::Tous, Notes));
        },
        [this, Resultat](bool Annule) {
            if (!Annule) emit FlechesVerifiees(*Resultat);
        });
}

void TControleurRemplissage::Lance(const QString& Titre, const QString& Texte, std::function<void()> Travail,
                                   std::function<void(bool Annule)> Fin) {
    m_annulation = false;
    m_avancement.Placees = 0;
    m_avancement.Total = 0;
    m_avancement.Noeuds = 0;
    QThread* Travailleur = QThread::create(std::move(Travail));
    m_travail = Travailleur;
    // finished is delivered on the window's thread, once the worker is done with the result;
    // a job stopped meanwhile (Arrete) hears nothing.
    connect(
        Travailleur, &QThread::finished, this,
        [this, Travailleur, Fin = std::move(Fin)] {
            if (m_travail != Travailleur) return;
            m_travail->wait();
            delete m_travail;
            m_travail = nullptr;
            const bool Annule = m_annulation || (m_dialogue && m_dialogue->wasCanceled());
            if (m_dialogue) {
                m_dialogue->deleteLater();
                m_dialogue = nullptr;
            }
            // A cancel asked before the result arrived wins, even if the job had just finished.
            Fin(Annule);
        },
        Qt::QueuedConnection);

    m_dialogue = new QProgressDialog(Texte, QStringLiteral("Annuler"), 0, 0, m_fenetre);
    m_dialogue->setObjectName(QStringLiteral("DialogueRemplissage"));
    m_dialogue->setWindowTitle(Titre);
    m_dialogue->setWindowModality(Qt::WindowModal);
    m_dialogue->setMinimumDuration(300);
    m_dialogue->setAutoClose(false);
    m_dialogue->setAutoReset(false);
    connect(m_dialogue, &QProgressDialog::canceled, this, [this] { m_annulation = true; });
    auto* Minuterie = new QTimer(m_dialogue);
    // Its own dialog, not the member: once the job ends the member is cleared at once, while the
    // dialog and this timer live on until their deferred deletion, and may tick once more.
    connect(Minuterie, &QTimer::timeout, m_dialogue, [this, Dialogue = m_dialogue] {
        const int Total = m_avancement.Total;
        if (Total <= 0) return;
        Dialogue->setMaximum(Total);
        Dialogue->setValue(qBound(0, static_cast<int>(m_avancement.Placees), Total));
    });
    Minuterie->start(PeriodeAvancementMs);
    Travailleur->start();
}

void TControleurRemplissage::Arrete() {
    if (!m_travail) return;
    m_annulation = true;
    m_travail->wait();
    delete m_travail;
    m_travail = nullptr;
    delete m_dialogue;
    m_dialogue = nullptr;
}

}  // namespace verbarium
