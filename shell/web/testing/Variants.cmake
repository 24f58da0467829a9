# The page's test build is one page, in web-test/ of the build beside the users' web/, whose
# parameters choose the variant.
add_web_page(tanktoy_test_page web-test ${CMAKE_CURRENT_LIST_DIR}/VariantPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorBoxNotes.cpp)
target_link_libraries(tanktoy_test_page PRIVATE variants)
