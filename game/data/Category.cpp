#include "game/data/Category.h"

// `category_name` is built from the constants above it, so both stay in this
// one file: within a file, statics are initialised in order of definition.
const std::string Category::category_candy = "dec_icon_candy";
const std::string Category::category_fruits = "dec_icon_friut";
const std::string Category::category_sprinkle = "dec_icon_sprinkle";
const std::string Category::categorty_topper = "dec_icon_material";
const std::string Category::categorry_topping = "dec_icon_h-decorate";
const std::string Category::category_bg = "CheckBox_8";
const std::string Category::categorty_flavor = "flavor";
const std::string Category::categorty_cream = "cream";
const std::string Category::category_cupcakePan = "cupcakePan";

const std::string category_name[9] = {
    Category::category_candy,    Category::category_fruits,  Category::category_sprinkle,
    Category::categorty_topper,  Category::categorry_topping, Category::category_bg,
    Category::categorty_flavor,  Category::categorty_cream,  Category::category_cupcakePan,
};
