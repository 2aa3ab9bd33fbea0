/*
 * Registers a creator under the class name that a page is saved with, so that its element is read
 * back as a page.
 */
#include "engine/protocols/files/HttpPage.h"

#include "engine/catalogue/FileFactory.h"

#include <QtXml/QDomElement>

namespace Http {

void CHttpPage::registerFactory()
{
    File::getContentFactoryMap().registerCreator(
        QStringLiteral("CHttpPage"), [](const QDomNode& node) -> std::unique_ptr<File::CFileContent> {
            auto page = std::make_unique<CHttpPage>();
            page->deserialize(node.toElement());
            return page;
        });
}

} // namespace Http
