#include "Libs/pickle/PickleLoader.h"

#include "Libs/pickle/PickleMachine.h"

#include <stdexcept>

namespace OC
{
namespace
{

void makeComplex(const std::string&, const Val& arguments, const Val&, Val& result)
{
    result = Complex{arguments[0].as<double>(), arguments[1].as<double>()};
}

// Python 2 passes the pairs as an argument; Python 3 passes none and sets the items afterwards.
void makeOrderedDictionary(const std::string&, const Val& arguments, const Val&, Val& result)
{
    OTab dictionary;
    if (arguments.entries() != 0)
    {
        for (const Val& pair : arguments[0].sequence())
        {
            dictionary[pair[0]] = pair[1];
        }
    }
    result = std::move(dictionary);
}

void makeArray(const std::string&, const Val& arguments, const Val& environment, Val& result)
{
    const bool holdsReals = arguments[0] == "f" || arguments[0] == "d";
    result = environment.get("supportsNumeric").as<bool>() ? Val(NumericArray()) : Val(Arr());
    for (const Val& number : arguments[1].sequence())
    {
        if (holdsReals ? !number.isReal() : !number.isInteger())
        {
            throw std::runtime_error("Malformed array constructor");
        }
        result.sequence().append(number);
    }
}

} // namespace

PickleLoader::PickleLoader(std::string_view bytes)
    : bytes_(bytes)
    , factories_{{"__builtin__\ncomplex\n", makeComplex},
                 {"collections\nOrderedDict\n", makeOrderedDictionary},
                 {"array\narray\n", makeArray}}
    , environment_(Tab{{"supportsNumeric", false}})
{
}

void PickleLoader::registerFactory(const std::string& name, Factory factory)
{
    factories_[name] = factory;
}

void PickleLoader::decode_(Val& result) const
{
    result = PickleMachine(bytes_, factories_, environment_).run();
}

void LoadValFromArray(const Array<char>& bytes, Val& result, Serialization_e kind, ArrayDisposition_e arrays,
                      bool convert)
{
    if (kind != SERIALIZE_P0 && kind != SERIALIZE_P2)
    {
        throw std::invalid_argument("unknown serialization");
    }

    PickleLoader loader({bytes.data(), bytes.size()});
    loader.environment()["supportsNumeric"] = arrays == AS_NUMERIC;
    loader.decode_(result);
    if (convert)
    {
        ConvertAllOTabTupBigIntToTabArrStr(result);
    }
}

} // namespace OC
