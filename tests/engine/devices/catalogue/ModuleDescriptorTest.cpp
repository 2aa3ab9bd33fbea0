/*
 * Exercises the registry of module descriptors and the path from a descriptor to a built module.
 * Descriptors are registered under a type and a name, then looked up or asked for a module, which
 * receives ports from the port templates and cards from the default models of its slots. The
 * registry outlives a single test, so names that go into it are made unique and counts taken from
 * it are lower bounds. Other cases follow who keeps a descriptor alive: the registry, a slot's
 * default, or a module built from it. The last two need no registered classes and check picture
 * rectangles and the names of the module types.
 */
#include "engine/devices/catalogue/ModuleDescriptor.h"

#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace ModuleDescriptorCases {

using namespace CatalogueKit;

namespace {

// Port templates name their port class by a string, and a name without a registered class makes no
// port. The kit's classes therefore have to be registered before a test body builds a module, or
// the port counts below would not hold.
class ModuleModels : public ::testing::Test
{
protected:
    void SetUp() override { registerKitClasses(); }
};

// Registers two models under one key and expects the second call to throw, with the lookup still
// giving the first. The refused model stays in its unique_ptr because a failed registration leaves
// it with the caller, while the accepted one is not freed here.
TEST_F(ModuleModels, ADuplicateKeyIsRefusedWithItsMessageAndTheFirstStays)
{
    const std::string name = uniqueName("QB-DUP");
    Port::CModuleDescriptor* first = makeModel(Port::eNetworkModule, name);
    Port::registerModuleDescriptor(first);
    std::unique_ptr<Port::CModuleDescriptor> second(makeModel(Port::eNetworkModule, name));

    ::testing::internal::CaptureStderr();
    try {
        Port::registerModuleDescriptor(second.get());
        // Reached only if the second registration returns normally; without it the test would go
        // on as if the exception had come.
        ADD_FAILURE() << "no exception";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Another factory already creates module.");
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The log line says more than the exception does: it adds the type's number, 1 for
    // eNetworkModule, and the name. Including the newline in the search makes the name the end of
    // the line.
    EXPECT_NE(log.find("Another factory already creates module 1 " + name + "\n"), std::string::npos) << log;
    EXPECT_EQ(Port::findModuleDescriptor(Port::eNetworkModule, name), first);
}

// Shows that type and name form the key together, so one name may stand under two types, and that
// the models of a type are listed sorted by name whatever the order they were registered in.
TEST_F(ModuleModels, LookUpsAreByTypeAndExactNameInNameOrder)
{
    const std::string name = uniqueName("KRD-Twice");
    Port::CModuleDescriptor* card = makeModel(Port::eInterfaceCard, name);
    Port::CModuleDescriptor* line = makeModel(Port::eLineCard, name);
    Port::registerModuleDescriptor(card);
    Port::registerModuleDescriptor(line);
    EXPECT_EQ(Port::findModuleDescriptor(Port::eInterfaceCard, name), card);
    EXPECT_EQ(Port::findModuleDescriptor(Port::eLineCard, name), line);
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Port::findModuleDescriptor(Port::eInterfaceCard, lower), nullptr);
    // 42 is no module type, and the lookup answers null for it just as it does for an unknown
    // name.
    EXPECT_EQ(Port::findModuleDescriptor(42, name), nullptr);
    EXPECT_EQ(Port::createModule(Port::eInterfaceCard, lower), nullptr);

    // Names sort byte-wise: upper case before lower case.
    const std::string upper = uniqueName("B-modem");
    const std::string lowerB = uniqueName("b-modem");
    const std::string lowerA = uniqueName("a-modem");
    // Registered as b, B, a, so a list kept in order of arrival would fail the checks below. The
    // expected order is B, a, b.
    for (const std::string& modem : { lowerB, upper, lowerA })
        Port::registerModuleDescriptor(makeModel(Port::eCxModemModule, modem));
    const int count = Port::getModuleDescriptorCountOfType(Port::eCxModemModule);
    // At least three and not exactly three, because models of this type registered elsewhere in
    // the same process are counted too.
    ASSERT_GE(count, 3);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(Port::getModuleDescriptorOfTypeAt(Port::eCxModemModule, i)->getModelName());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const auto at
        = [&names](const std::string& model) { return std::find(names.begin(), names.end(), model); };
    EXPECT_LT(at(upper), at(lowerA));
    EXPECT_LT(at(lowerA), at(lowerB));
    // Valid positions run from 0 to count - 1; one past the end and -1 both give null.
    EXPECT_EQ(Port::getModuleDescriptorOfTypeAt(Port::eCxModemModule, count), nullptr);
    EXPECT_EQ(Port::getModuleDescriptorOfTypeAt(Port::eCxModemModule, -1), nullptr);
    EXPECT_EQ(Port::getModuleDescriptorCountOfType(-3), 0);
}

// A module with four templates gets four addresses that differ only in their last two digits,
// numbered from 01. For a module with one port the test asks only for a valid address.
TEST_F(ModuleModels, PortsOfAMultiPortModuleShareABaseAndNumberTheLastByte)
{
    // A fixed seed makes random draws repeat from run to run.
    Util::seedRandom(11);
    std::unique_ptr<Port::CModuleDescriptor> single(makeModel(Port::eNetworkModule, "one", { "CPort" }));
    std::unique_ptr<Port::CModule> one(single->createModule());
    ASSERT_EQ(one->getPortCount(), 1);
    const std::string own = one->getPortAt(0)->getMacAddress().toString();
    EXPECT_TRUE(CMacAddress::isValid(own));

    std::unique_ptr<Port::CModuleDescriptor> quad(
        makeModel(Port::eNetworkModule, "four", { "CPort", "CRouterPort", "CSwitchPort", "CHostPort" }));
    std::unique_ptr<Port::CModule> four(quad->createModule());
    ASSERT_EQ(four->getPortCount(), 4);
    // The address text has 14 characters: the first 12 are shared by the module's ports and the
    // last two hold the port's number, so the port at index 2 must read base + "03".
    const std::string base = four->getPortAt(0)->getMacAddress().toString().substr(0, 12);
    const char* last[] = { "01", "02", "03", "04" };
    const char* classes[] = { "CPort", "CRouterPort", "CSwitchPort", "CHostPort" };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Port::CPort* port = four->getPortAt(i);
        EXPECT_EQ(port->getMacAddress().toString(), base + last[i]);
        EXPECT_EQ(port->getBurnedInAddress(), port->getMacAddress());
        EXPECT_EQ(port->getType(), Port::eCopperFastEthernet);
        EXPECT_EQ(dynamic_cast<const CKitPort*>(port)->className, classes[i]);
    }
}

// The number in an address comes from the template's position and not from how many ports were
// made. The templates are CPort, null, an unknown class and CRouterPort; only the first and fourth
// make a port, and they get 01 and 04.
TEST_F(ModuleModels, NullAndUnknownTemplatesMakeNoPortButKeepTheNumbering)
{
    std::unique_ptr<Port::CModuleDescriptor> model(makeModel(Port::eNetworkModule, "gaps", { "CPort" }));
    model->addPortDescriptor(nullptr);
    model->addPortDescriptor(new Port::CPortDescriptor(Port::eSerial, "CNoSuchPort"));
    model->addPortDescriptor(new Port::CPortDescriptor(Port::eSerial, "CRouterPort"));
    ::testing::internal::CaptureStderr();
    std::unique_ptr<Port::CModule> module(model->createModule());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("CNoSuchPort"), std::string::npos);
    // Ports are stored without gaps, so index 1 is the port of the fourth template.
    ASSERT_EQ(module->getPortCount(), 2);
    EXPECT_EQ(module->getPortAt(0)->getMacAddress().toString().substr(12), "01");
    EXPECT_EQ(module->getPortAt(1)->getMacAddress().toString().substr(12), "04");
    EXPECT_EQ(module->getPortAt(1)->getType(), Port::eSerial);
}

// Each build creates new card modules for the slots, while the model behind them is shared: the
// four cards of the two boards differ as modules but point to the same descriptor.
TEST_F(ModuleModels, DefaultModulesFillTheirSlotsWithIndependentModules)
{
    std::unique_ptr<Port::CModuleDescriptor> board(makeModel(Port::eNonRemovableModule, ""));
    board->addSlot(Port::eInterfaceCard);
    board->addSlot(Port::eInterfaceCard);
    auto* card = makeModel(Port::eInterfaceCard, "card", { "CRouterPort" });
    ASSERT_TRUE(board->setDefaultModule(card, 0));
    ASSERT_TRUE(board->setDefaultModule(card, 1)) << "one model may be the default of two slots";

    std::unique_ptr<Port::CModule> a(board->createModule());
    std::unique_ptr<Port::CModule> b(board->createModule());
    for (Port::CModule* module : { a.get(), b.get() }) {
        for (int slot = 0; slot < 2; ++slot) {
            ASSERT_NE(module->getSlotModuleAt(slot), nullptr);
            EXPECT_EQ(module->getSlotModuleAt(slot)->getModel(), card);
            EXPECT_EQ(module->getSlotModuleAt(slot)->getPortCount(), 1);
        }
    }
    EXPECT_NE(a->getSlotModuleAt(0), b->getSlotModuleAt(0));
    EXPECT_NE(a->getSlotModuleAt(0), a->getSlotModuleAt(1));
    EXPECT_EQ(a->getModel(), board.get());
    // Destroying the board frees the shared card once (the sanitizer catches a second delete).
}

// A refusal returns false and leaves both models as they were, whereas a slot that does not exist
// throws.
TEST_F(ModuleModels, SetDefaultModuleRefusesAnotherTypeAndACycle)
{
    std::unique_ptr<Port::CModuleDescriptor> module(makeModel(Port::eNetworkModule, "nm"));
    module->addSlot(Port::eInterfaceCard);
    std::unique_ptr<Port::CModuleDescriptor> other(makeModel(Port::eNetworkModule, "nm2"));
    EXPECT_FALSE(module->setDefaultModule(other.get(), 0));
    EXPECT_EQ(module->getDefaultModule(0), nullptr);
    // A null share means that no shared owner has taken the model, so the unique_ptr may still
    // delete it.
    EXPECT_EQ(other->share(), nullptr) << "a refused model stays with its caller";
    // The model has the wrong type as well, so the exception also shows that the slot index is
    // checked before the type.
    EXPECT_THROW(module->setDefaultModule(other.get(), 1), std::out_of_range);

    auto* card = makeModel(Port::eInterfaceCard, "c");
    card->addSlot(Port::eInterfaceCard);
    ASSERT_TRUE(module->setDefaultModule(card, 0));
    // The card's own slot takes interface cards, so the type fits and only the cycle check can
    // refuse it. A model that was its own default would need another copy of itself for each
    // module built.
    EXPECT_FALSE(card->setDefaultModule(card, 0)) << "a model cannot be its own default";
}

// Compares two defaults of one holder: the registered model survives removal because the registry
// still holds it, and the unregistered one goes because its slot was the last owner.
TEST_F(ModuleModels, RemovingADefaultFreesAnUnregisteredModelButNotARegisteredOne)
{
    const std::string name = uniqueName("KRD-REG");
    Port::CModuleDescriptor* registered = makeModel(Port::eInterfaceCard, name, { "CRouterPort" });
    Port::registerModuleDescriptor(registered);

    std::unique_ptr<Port::CModuleDescriptor> module(makeModel(Port::eNetworkModule, "holder"));
    module->addSlot(Port::eInterfaceCard);
    module->addSlot(Port::eInterfaceCard);
    ASSERT_TRUE(module->setDefaultModule(registered, 0));
    ASSERT_TRUE(module->setDefaultModule(makeModel(Port::eInterfaceCard, ""), 1));
    // The shared pointer from share() ends with this statement, so only the weak one remains and
    // does not itself keep the model alive.
    std::weak_ptr<Port::CModuleDescriptor> unregistered = module->getDefaultModule(1)->share();

    module->removeDefaultModule(0);
    module->removeDefaultModule(1);
    // Slot 7 does not exist; removal ignores that, unlike setDefaultModule, which throws.
    module->removeDefaultModule(7);
    EXPECT_EQ(module->getDefaultModule(0), nullptr);
    EXPECT_EQ(Port::findModuleDescriptor(Port::eInterfaceCard, name), registered);
    EXPECT_EQ(registered->getModelName(), name);
    EXPECT_TRUE(unregistered.expired());

    // Destroying the holder must not take the registered model with it, so the registry has to
    // build from it afterwards.
    module.reset();
    std::unique_ptr<Port::CModule> still(Port::createModule(Port::eInterfaceCard, name));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getPortCount(), 1);
}

// A built module shares ownership of its model, and building resets the occupied flag of the
// model's bays, which belong to the model and not to a module.
TEST_F(ModuleModels, AModuleKeepsAnUnregisteredModelAliveAndBuildingClearsTheBays)
{
    auto* model = makeModel(Port::eNetworkModule, "mortal", { "CPort" });
    std::shared_ptr<Port::CModuleDescriptor> holder = Port::shareModel(model);
    Port::CPhysicalView* bay = model->addBay(new Port::CPhysicalView(10, 20, 30, 40));
    bay->setOccupied(true);
    std::unique_ptr<Port::CModule> module(model->createModule());
    EXPECT_FALSE(bay->isOccupied());
    // From here the module is the only owner left, and the next line reads the model through it.
    holder.reset();
    EXPECT_EQ(module->getModel()->getModelName(), "mortal");
}

// The constructors take left, right, top, bottom and store half of each. Integer division drops
// the fraction toward zero: 725 becomes 362, and -21 becomes -10 where rounding down would give
// -11.
TEST(PictureRecords, RectanglesAreHalvedTowardZero)
{
    const Port::CPhysicalView bay(96, 420, 1620, 1684);
    EXPECT_EQ(bay.getLeft(), 48);
    EXPECT_EQ(bay.getRight(), 210);
    EXPECT_EQ(bay.getTop(), 810);
    EXPECT_EQ(bay.getBottom(), 842);
    EXPECT_FALSE(bay.hasSlotIndex());
    EXPECT_FALSE(bay.isPowerSwitch());
    EXPECT_FALSE(bay.isHidden());
    EXPECT_FALSE(bay.getButtonState());
    EXPECT_EQ(bay.getChildCount(), 0);
    Port::CPhysicalView outer(0, 100, 0, 100);
    Port::CPhysicalView inner(-3, 5, 10, 20);
    // The child is a local object, so the parent must not delete what addChild receives.
    outer.addChild(&inner);
    ASSERT_EQ(outer.getChildCount(), 1);
    EXPECT_EQ(outer.getChildAt(0)->getLeft(), -1);
    EXPECT_EQ(outer.getChildAt(0)->getRight(), 2);
    const Port::CLightView light(233, 257, 58, 67);
    EXPECT_EQ(light.getLeft(), 116);
    EXPECT_EQ(light.getBottom(), 33);
    const Port::CPortView view(725, -21, 89, -20);
    EXPECT_EQ(view.getLeft(), 362);
    EXPECT_EQ(view.getRight(), -10);
    EXPECT_EQ(view.getTop(), 44);
    EXPECT_EQ(view.getBottom(), -10);

    Port::CPortView port(0, 2, 4, 6);
    // The setters return their own object for chaining, which is why the end of the chain is
    // compared with the address of port.
    EXPECT_EQ(port.setCableDirection(Port::CPortView::eHeadUp)
                  ->setPortType(Port::eSerial)
                  ->setLinkLight((new Port::CLightView(0, 2, 0, 2))->setKind(1)),
        &port);
    EXPECT_EQ(port.getCableDirection(), 1);
    EXPECT_EQ(port.getPortType(), Port::eSerial);
    ASSERT_NE(port.getLinkLight(), nullptr);
    EXPECT_EQ(port.getLinkLight()->getKind(), 1);
}

TEST(ModuleTypes, EnumeratorNamesConvertBothWaysExactly)
{
    for (int value = 0; value < Port::kModuleTypeCount; ++value) {
        SCOPED_TRACE(value);
        // Starts from a fixed value, so a conversion that reported success without writing its
        // result would show for the other types.
        Port::MODULE_TYPE type = Port::eLineCard;
        ASSERT_TRUE(Port::moduleTypeFromString(Port::moduleTypeToString(value), type));
        EXPECT_EQ(type, value);
    }
    // The round trip would pass with whatever distinct names were used, so one spelling is fixed
    // here.
    EXPECT_EQ(Port::moduleTypeToString(Port::eNonRemovableModule), "eNonRemovableModule");
    Port::MODULE_TYPE type = Port::eCxHostModule;
    // Near misses: empty, wrong case, a trailing space, a number and an unknown name. The type set
    // beforehand must stay untouched by them.
    for (const char* text : { "", "enetworkmodule", "eNetworkModule ", "1", "eModule" })
        EXPECT_FALSE(Port::moduleTypeFromString(text, type)) << text;
    EXPECT_EQ(type, Port::eCxHostModule);
    EXPECT_EQ(Port::moduleTypeToString(10), "");
    EXPECT_EQ(Port::moduleTypeToString(-1), "");
}

} // namespace

} // namespace ModuleDescriptorCases
