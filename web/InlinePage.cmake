# Writes the page as one HTML file: the style sheet, the Emscripten core and the page's modules
# inline, the modules joined into one module script. Each module's imports name only other
# modules of the page, which then share the one scope. The core's WebAssembly is either a file
# beside the page, fetched from the start (WASM, its name: the served page, two files and nothing
# else to wait for), or inline in base64 (WASM_BASE64, a file holding it: the single file), where
# the page's first script begins to compile it.
# The zip writer of the learning package (fflate, from npm): inline in the single file (ZIP, its
# file), as the text of a script run when a package is saved; the served page fetches it then.
#   cmake -DPAGE=index.html -DSTYLE=kannen.css -DCORE=kannen-core.js [-DZIP=fflate.js] "-DMODULES=a.js|b.js"
#         (-DWASM=kannen-core.wasm | -DWASM_BASE64=kannen-core.wasm.b64) -DOUTPUT=kannenspiel.html
#         -P InlinePage.cmake

file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${CORE} core)
set(zip "")
if(ZIP)
  file(READ ${ZIP} zip)
endif()

string(REPLACE "|" ";" MODULES "${MODULES}")
set(modules "")
foreach(module IN LISTS MODULES)
  file(READ ${module} text)
  # Imports between the page's modules fall away, on one line or on several; exported names stay
  # as plain declarations.
  string(REGEX REPLACE "(^|\n)import [^;]*from '\\./[^']*';" "\\1" text "${text}")
  string(REGEX REPLACE "(^|\n)export (function|const|class|let|async function)" "\\1\\2" text "${text}")
  get_filename_component(name ${module} NAME)
  string(APPEND modules "// ${name}\n${text}\n")
endforeach()

foreach(part core zip modules style)
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be inlined")
  endif()
endforeach()

set(placeholders
  "<link rel=\"stylesheet\" href=\"kannen.css\">"
  "<script src=\"kannen-core.js\"></script>"
  "<script src=\"fflate.js\"></script>"
  "<script type=\"module\" src=\"main.js\"></script>")
foreach(placeholder IN LISTS placeholders)
  string(FIND "${page}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html lacks ${placeholder}")
  endif()
endforeach()

# The modules are inline: nothing to load ahead but the WebAssembly. Both pages can turn base64
# into the WebAssembly's bytes, as the single file does at its start and a learning package made
# from either page does at its own (the browser's own decoder where it has one: a loop over
# atob's characters takes some 20 ms on a slow machine).
set(wasm_bytes [=[<script>
window.kannenBytes = (text) => {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const chars = atob(text);
  const bytes = new Uint8Array(chars.length);
  for (let i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
  return bytes;
};
</script>]=])
if(WASM)
  set(wasm_start "${wasm_bytes}\n<link rel=\"preload\" href=\"${WASM}\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
elseif(WASM_BASE64)
  file(READ ${WASM_BASE64} wasm_base64)
  if(NOT wasm_base64 MATCHES "^[A-Za-z0-9+/=]+$")
    message(FATAL_ERROR "${WASM_BASE64} is not base64")
  endif()
  set(wasm_start "${wasm_bytes}\n<script>window.kannenWasm = WebAssembly.compile(kannenBytes(\"${wasm_base64}\"));</script>")
else()
  message(FATAL_ERROR "give WASM or WASM_BASE64")
endif()
string(REPLACE "<meta charset=\"utf-8\">" "<meta charset=\"utf-8\">\n${wasm_start}" page "${page}")
# The single file is opened from disk, where no manifest or service worker can be.
if(WASM_BASE64)
  string(REPLACE "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "" page "${page}")
endif()

# string(REPLACE) takes no special characters in its replacement, unlike REGEX REPLACE.
string(REPLACE "<link rel=\"stylesheet\" href=\"kannen.css\">" "<style>\n${style}</style>" page "${page}")
# The finder's worker starts a core of its own from this script's text.
string(REPLACE "<script src=\"kannen-core.js\"></script>" "<script id=\"kannen-core\">\n${core}</script>" page "${page}")
# The zip writer is needed only when a package is saved: kept as text, run then.
if(ZIP)
  string(REPLACE "<script src=\"fflate.js\"></script>"
         "<script type=\"text/plain\" id=\"kannen-zip\">\n${zip}</script>" page "${page}")
else()
  string(REPLACE "<script src=\"fflate.js\"></script>\n" "" page "${page}")
endif()
string(REPLACE "<script type=\"module\" src=\"main.js\"></script>"
       "<script type=\"module\">\n${modules}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
