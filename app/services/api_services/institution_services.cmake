# Services of the institution back office and the question bank.
target_sources(nuvela_base PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/kurum_api_request.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_api_request.h
  ${CMAKE_CURRENT_LIST_DIR}/kurum_egitim_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_egitim_api_service.h
  ${CMAKE_CURRENT_LIST_DIR}/kurum_finans_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_finans_api_service.h
  ${CMAKE_CURRENT_LIST_DIR}/kurum_iletisim_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_iletisim_api_service.h
  ${CMAKE_CURRENT_LIST_DIR}/kurum_personel_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_personel_api_service.h
  ${CMAKE_CURRENT_LIST_DIR}/kurum_tesis_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/kurum_tesis_api_service.h
  ${CMAKE_CURRENT_LIST_DIR}/soru_bankasi_api_service.cpp ${CMAKE_CURRENT_LIST_DIR}/soru_bankasi_api_service.h)
