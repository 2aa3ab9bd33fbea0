/*
 * Each map is a function-local static, so the first call builds it.
 */
#include "engine/catalogue/FileFactory.h"

namespace File {

CContentFactoryMap& getContentFactoryMap()
{
    static CContentFactoryMap map;
    return map;
}

CFileFactoryMap& getFileFactoryMap()
{
    static CFileFactoryMap map;
    return map;
}

} // namespace File
