# The page's test build is one page, in web-test/ of the build beside the users' web/, whose
# parameters choose the variant.
add_web_page(tanktoy_test_page web-test ${CMAKE_CURRENT_LIST_DIR}/VariantPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorBoxNotes.cpp)
target_link_libraries(tanktoy_test_page PRIVATE variants)

# What the build of the page's tests in a browser, on this machine, needs of this one
# (cmake/TestedBuild.cmake): the users' page, and the test page with each variant's parameters.
tanktoy_write_tested_build(
    TOY ${PROJECT_BINARY_DIR}/web/index.html
    REFUSING_TIMERS ${PROJECT_BINARY_DIR}/web-test/index.html?variant=refusing-timers
    FAR_PLACES ${PROJECT_BINARY_DIR}/web-test/index.html?variant=far-places
    TARGETS all)
