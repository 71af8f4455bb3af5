// SPDX-License-Identifier: MPL-2.0
// Helpers the tests share: files written and read whole, the common-noun list with its header,
// field texts as core bytes, and verbarium-cli run as a user runs it.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace verbarium {

// The bytes of a text, as the core takes them.
std::string Octets(const QByteArray& Texte);
// The core's UTF-8 lines as texts, for comparing with a test's expected lines.
QStringList EnTextes(const std::vector<std::string>& Lignes);

// Writes the file whole, creating its folder; a failure fails the calling test.
void EcritFichier(const QString& Chemin, const QByteArray& Contenu);
// The file's bytes, or "<absent>" when it cannot be read.
QByteArray LitFichier(const QString& Chemin);

// A common-noun list: its 101 header lines, then the words, CR LF after each line.
QByteArray ListeCommuns(const QByteArrayList& Mots);
// Both lists written into Dossier: the common nouns with their header, the proper nouns enciphered.
void EcritListes(const QString& Dossier, const std::vector<std::string>& Communs,
                 const std::vector<std::string>& Propres);

// verbarium-cli (named by VERBARIUM_CLI) copied with its export companion into a folder of this
// test's, so that it finds no list beside itself: each test decides where the lists are.
QString ProgrammeCli();

// What a run of verbarium-cli (ProgrammeCli, or Programme when given) gave in Dossier; Code -1
// when it did not end normally.
struct TSortieCli {
    int Code = -1;
    QByteArray Standard;
    QByteArray Erreur;
};
TSortieCli LanceCli(const QString& Dossier, const QStringList& Arguments, const QString& Programme = {});
// The standard output's lines of a run that ended normally, whatever its status (no last
// empty line), else {"<échec>"}.
QStringList LignesCli(const QString& Dossier, const QStringList& Arguments);

}  // namespace verbarium
