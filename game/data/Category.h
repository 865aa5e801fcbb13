#pragma once

#include <string>

/// The decoration catalogue's category keys.
class Category {
public:
    static const std::string category_candy;
    static const std::string category_fruits;
    static const std::string category_sprinkle;
    static const std::string categorty_topper;
    static const std::string categorry_topping;
    /// The backgrounds.
    static const std::string category_bg;
    static const std::string categorty_flavor;
    static const std::string categorty_cream;
    static const std::string category_cupcakePan;
};

/// The nine category keys: a category's number is its index here.
extern const std::string category_name[9];
