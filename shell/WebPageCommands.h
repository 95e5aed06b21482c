#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The commands that open the product's web pages in the browser (the how-to movie, the latest
// version check, the support question form with the environment report filled in) and the expert
// naming service's page. The product's pages ask first, since they need a connection.
namespace WebPageCommands {

void showMoviePage();
void checkLatestVersion();
void sendQuestion();
void openNamingService();

// The addresses the commands open.
QString moviePageAddress();
QString versionCheckAddress();
// None when the text cannot be written in the charset.
std::optional<QString> questionAddress(const QString &report, const QString &charset);
QString namingServiceAddress();

// HTML form encoding (application/x-www-form-urlencoded) of the text's bytes in the charset: ASCII
// letters, digits and ".-*_" stay, a space becomes "+", every other byte "%XX". None when the charset
// is unknown or cannot hold the text.
std::optional<QByteArray> formEncode(const QString &text, const QString &charset);

} // namespace WebPageCommands
