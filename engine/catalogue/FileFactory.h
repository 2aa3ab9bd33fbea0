#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QDomNode;

namespace File {

class CFile;
class CFileContent;

// A program-wide map from the class name that a saved file-system object
// carries in its "class" attribute to the creator that re-creates such an
// object from its saved node. The file system fills it through its own
// registration function during engine start-up; afterwards it is only read,
// without a lock.
template <class Product> class CFactoryMap
{
public:
    using Creator = std::function<std::unique_ptr<Product>(const QDomNode&)>;

    // A name registered again keeps only the later creator.
    void registerCreator(const QString& className, Creator creator)
    {
        m_creators.insert_or_assign(className, std::move(creator));
    }

    bool contains(const QString& className) const { return m_creators.count(className) != 0; }
    std::size_t size() const { return m_creators.size(); }

    // What the creator of the name makes from the node; null for a name that
    // nothing registered, which the reader turns into its own error.
    std::unique_ptr<Product> create(const QString& className, const QDomNode& node) const
    {
        const auto it = m_creators.find(className);
        if (it == m_creators.end() || !it->second)
            return nullptr;
        return it->second(node);
    }

private:
    std::map<QString, Creator> m_creators;
};

using CContentFactoryMap = CFactoryMap<CFileContent>;
using CFileFactoryMap = CFactoryMap<CFile>;

// The map of file contents (texts, configurations, images, web pages, ...),
// made empty on first use and kept until the process ends.
CContentFactoryMap& getContentFactoryMap();

// The map of file-tree objects (files, directories, file systems).
CFileFactoryMap& getFileFactoryMap();

} // namespace File
