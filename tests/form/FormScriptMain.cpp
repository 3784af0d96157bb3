// Runs the form's scripts on the form alone and prints, for each, what the form shows at every
// check, as JSON: the browser test runs the same scripts through the page and compares.
//
//   kannen_form_scripts SCRIPTS.txt > shown.json

#include "FormScript.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: kannen_form_scripts SCRIPTS.txt\n";
        return 2;
    }
    try {
        const std::vector<formscript::Script> scripts = formscript::readScriptFile(argv[1]);
        std::cout << "[\n";
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            formscript::FormFace face;
            std::cout << "{\"name\":" << formscript::jsonString(scripts[i].name) << ",\"checks\":[";
            formscript::run(scripts[i], face,
                            [](int check, int line, const formscript::Shown &shown) {
                                std::cout << (check > 0 ? ",\n" : "\n") << "{\"line\":" << line
                                          << ",\"shown\":" << formscript::toJson(shown) << "}";
                            });
            std::cout << "]}" << (i + 1 < scripts.size() ? ",\n" : "\n");
        }
        std::cout << "]\n";
    } catch (const std::exception &error) {
        std::cerr << "kannen_form_scripts: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
