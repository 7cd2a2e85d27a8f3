# The page: one self-contained HTML file, web/texwater.html beside the
# module, with the styles, the script, the module and the window's pictures
# inline. Assembled after every build of target web (cheap: it only copies
# text), so `cmake --build build --target web` leaves the page up to date.
# Included from web/CMakeLists.txt, whose target web it extends (a build
# step may only be added in the target's own directory).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TEXWATER_PAGE ${CMAKE_BINARY_DIR}/web/texwater.html)
add_custom_command(TARGET web POST_BUILD
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/assemble.py
          --template ${CMAKE_CURRENT_LIST_DIR}/texwater.html.in
          --style ${CMAKE_CURRENT_LIST_DIR}/texwater.css
          --script ${CMAKE_CURRENT_LIST_DIR}/texwater.js
          --module ${TEXWATER_WEB_MODULE}
          --table-view ${CMAKE_CURRENT_LIST_DIR}/table_view.html
          --table-script ${CMAKE_CURRENT_LIST_DIR}/table_view.js
          --table-stream ${PROJECT_SOURCE_DIR}/web/table_stream.js
          --table-worker ${CMAKE_CURRENT_LIST_DIR}/table_worker.js
          --layout ${PROJECT_SOURCE_DIR}/ui/layout.cpp
          --form ${PROJECT_SOURCE_DIR}/ui/tform1.h
          --triangle ${TEXWATER_ASSET_DIR}/triangle.jpg
          --logo ${TEXWATER_ASSET_DIR}/logo.jpg
          --arrow ${TEXWATER_ASSET_DIR}/arrow.bmp
          --logo-host ${LogoLinkHost}
          --output ${TEXWATER_PAGE}
  COMMENT "Assembling the page: web/texwater.html"
  VERBATIM)
