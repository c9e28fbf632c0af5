# The tax authority's stand-in on 127.0.0.1 (ServidorArca over ServidorHttp, with the test
# authority's certificates): a library of its own, which the test support and the demo's local
# services (tools/qx_arca_local) link, built with or without the tests. Every file of the support
# folder named ServidorArca*, ServidorHttp*, ServidorSmtp, EscuchaLocal or FrenteArca belongs to it
# (tests/CMakeLists.txt leaves them out of the test support). The front (FrenteArca) forwards to
# the stand-in with libcurl.
include_guard(GLOBAL)
file(GLOB _servidor_arca CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_LIST_DIR}/ServidorArca*.cpp" "${CMAKE_CURRENT_LIST_DIR}/ServidorArca*.h"
  "${CMAKE_CURRENT_LIST_DIR}/ServidorHttp*.cpp" "${CMAKE_CURRENT_LIST_DIR}/ServidorHttp*.h"
  "${CMAKE_CURRENT_LIST_DIR}/ServidorSmtp.cpp" "${CMAKE_CURRENT_LIST_DIR}/ServidorSmtp.h"
  "${CMAKE_CURRENT_LIST_DIR}/EscuchaLocal.cpp" "${CMAKE_CURRENT_LIST_DIR}/EscuchaLocal.h"
  "${CMAKE_CURRENT_LIST_DIR}/FrenteArca.cpp" "${CMAKE_CURRENT_LIST_DIR}/FrenteArca.h")
add_library(qx_servidor_arca STATIC ${_servidor_arca})
# Its headers are included as "support/ServidorArca.h", as the tests include them.
target_include_directories(qx_servidor_arca PUBLIC "${CMAKE_CURRENT_LIST_DIR}/..")
target_link_libraries(qx_servidor_arca PUBLIC Qt6::Core OpenSSL::SSL OpenSSL::Crypto CURL::libcurl)
